/*
 * Holds the Persian captions, column titles, questions and messages of the treasury as constants
 * shared by its windows and its store. Some texts stand alone, while others are pieces to which a
 * number or text is joined, so the blanks and colons at their ends are part of the result. The
 * status tables point at several of them, and the lists of receiver and payer kinds reuse earlier
 * constants, which must therefore stay declared above those lists. Spelling varies between Arabic
 * and Persian yeh and kaf, so texts that look alike may not compare equal.
 */
#pragma once

// The treasury's own texts: captions, list titles and messages, as the windows show them.
namespace treasury_texts {

// Cash box: party_name gives it for code -1, and it opens both the receiver and the payer kinds.
inline constexpr const char* cashBox = "صندوق";
// Notes payable, the name of party -4. It is offered among the payer kinds but not among the
// receiver kinds.
inline constexpr const char* notesPayable = "اسناد پرداختنی";
// Notes receivable, the name of party -5, offered on both sides.
inline constexpr const char* notesReceivable = "اسناد دریافتنی";
// Captions for issued leaves by status: blank (0), not passed (1), passed (2). Value 3 uses the
// shared text for bounced.
inline constexpr const char* pBlank = "برگه های سفید";
inline constexpr const char* pIssued = "پاس نشده";
inline constexpr const char* pPassed = "پاس شده";
// Shared by both status tables, as value 3 for issued cheques and 4 for received ones; a new
// wording shows in both.
inline constexpr const char* bounced = "برگشتی";
// Captions for received cheques by status: not received (0), received (1), paid (2), in collection
// (3). The messages that limit an action to one status repeat these words.
inline constexpr const char* rRegistered = "چک های دریافت نشده";
inline constexpr const char* rReceived = "چک های دریافت شده";
inline constexpr const char* rPaid = "چک های پرداخت شده ";
inline constexpr const char* rCollecting = "در جریان وصول";
// Opening balance, without the blanks that lblMojoodi puts round the same words.
inline constexpr const char* openingText = "موجودی اولیه";
// "Passing of payable note number", with a colon and a blank at both ends. Insert_into_Tasvieh
// puts nothing between date and text, so a separator has to come with the text itself. clearText
// is the same for receivable notes.
inline constexpr const char* passText = ": پاس سند پرداختنی شماره: ";
inline constexpr const char* clearText = ": پاس سند دریافتنی شماره: ";
inline constexpr const char* banksCaption = "تعریف حسابهای بانکی";
inline constexpr const char* bankGroup = " اطلاعات حساب بانکی ";
// Box labels for a bank account, padded with a blank on each side. The column titles from colBank
// on cover the same facts without the padding.
inline constexpr const char* lblBank = " نام بانک ";
inline constexpr const char* lblDep = " کد / نام شعبه ";
inline constexpr const char* lblAcc = " شماره حساب ";
inline constexpr const char* lblOwner = " صاحب حساب ";
inline constexpr const char* lblMojoodi = " موجودی اولیه ";
// The next four labels go down the account levels: general, subsidiary, detail and sub-detail.
inline constexpr const char* lblKol = " کل ";
inline constexpr const char* lblMoein = " معين ";
inline constexpr const char* lblTafsil = "تفصیل";
inline constexpr const char* lblRizTafsil = "ریزتفصیل";
inline constexpr const char* chkActiveCap = " فعال";
inline constexpr const char* lblDes = " توضيحات ";
// Active and inactive as words for a state; chkActiveCap is the first of them with a leading
// blank.
inline constexpr const char* active = "فعال";
inline constexpr const char* inactive = "غیرفعال";
inline constexpr const char* colBank = "بانک";
inline constexpr const char* colDep = "شعبه";
inline constexpr const char* colAcc = "شماره حساب";
inline constexpr const char* colOwner = "صاحب حساب";
inline constexpr const char* colKol = "کد کل";
inline constexpr const char* colMoein = "کد معین";
inline constexpr const char* colState = "وضعیت";
// Button captions with blanks round them. The unpadded words are in saveHint, newHint, delHint and
// exitHint.
inline constexpr const char* btnSaveCap = " ذخيره ";
inline constexpr const char* btnNewCap = " جدید ";
inline constexpr const char* btnDeleteCap = " حذف ";
inline constexpr const char* btnExitCap = " خروج ";
inline constexpr const char* btnNewDCCap = "تعریف دسته چک جدید";
// In this group the need texts ask for a value that is missing, and the bad texts say that the
// given code is not correct.
inline constexpr const char* needBank = "لطفا نام بانک را وارد کنيد";
inline constexpr const char* needAcc = "لطفا شماره حساب را وارد کنيد";
inline constexpr const char* badMoein = "کد معین صحیح نمی باشد";
inline constexpr const char* needMoein = "لطفا کد معین را وارد کنيد";
inline constexpr const char* badKol = "کد کل صحیح نمی باشد";
inline constexpr const char* needKol = "لطفا کد کل را وارد کنيد";
// Says that an error stopped the operation, without giving its cause.
inline constexpr const char* failed = "بعلت بروز خطا عملیات انجام نشد";
// bank_use_refusal returns this when a settlement row other than the opening balance, another
// program's row kind or a received cheque names the account.
inline constexpr const char* bankUsed = "این حساب بانکی استفاده شده است و مجاز به حذف آن نمی باشید";
// Returned for an account with a cheque book, after the tests behind bankUsed have found nothing.
inline constexpr const char* bankHasDC = "برای این حساب بانکی دسته چک تعریف شده است و مجاز به حذف آن نمی باشید";
// The same question as askDeleteCost, but spelled with Arabic yeh, so the two strings are not
// equal.
inline constexpr const char* askDeleteBank = "آيا واقعاً قصد حذف اين مورد را داريد";
inline constexpr const char* chooseBankFirst = "ابتدا حساب بانکی مورد نظر را انتخاب نمایید";
inline constexpr const char* costCaption = "تعریف هزینه ها";
inline constexpr const char* costCol = "هزینه";
inline constexpr const char* darParCaption = "فرم ورود اطلاعات دریافتنی ، پرداختنی";
inline constexpr const char* lblCost = "تعریف هزینه ";
// The issue window uses this and exitHint as the captions of its buttons, not as hints.
inline constexpr const char* saveHint = "ذخیره";
inline constexpr const char* newHint = "جدید";
inline constexpr const char* delHint = "حذف";
inline constexpr const char* exitHint = "خروج";
// Asks for the receivable code; the next label asks for the payable one.
inline constexpr const char* lblDar = "وارد کردن کد دریافتنی";
inline constexpr const char* lblPar = "وارد کردن کد پرداختنی";
// Refuses a cost whose name already exists.
inline constexpr const char* costExists = "هزینه ای با این نام موجودی بوده و مجاز به ذخیره مجدد آن نمی باشید";
inline constexpr const char* askDeleteCost = "آیا واقعاً قصد حذف این مورد را دارید";
inline constexpr const char* needDar = "کد دریافتنی را وارد نمایید";
inline constexpr const char* needPar = "کد پرداختنی را وارد نمایید";
// One message for both codes, receivable and payable, so it fits only when both have been stored.
inline constexpr const char* darParSaved = "کد دریافتنی و پرداختنی با موفقیت تغییر یافتند";

// Refusals of what a box may not hold.
inline constexpr const char* badTafsil = "کد تفصیل صحیح نمی باشد";
inline constexpr const char* badRizTafsil = "کد ریزتفصیل صحیح نمی باشد";
inline constexpr const char* badMojoodi = "مبلغ موجودی اولیه صحیح نمی باشد";
inline constexpr const char* needCostName = "لطفا نام هزینه را وارد کنید";
inline constexpr const char* badDar = "کد دریافتنی صحیح نمی باشد";
inline constexpr const char* badPar = "کد پرداختنی صحیح نمی باشد";

// Cheque books, issued and received cheques.
inline constexpr const char* dcCaption = "تعریف دسته چک";
// "Issuing a cheque from notes payable", the title of the window that fills a blank leaf.
inline constexpr const char* pcheqCaption = "صدور چک از اسناد پرداختنی";
inline constexpr const char* dcGroup = "اطلاعات دسته چک";
inline constexpr const char* lblDCName = "عنوان دسته چک ";
inline constexpr const char* lblFirstSerial = "سریال اولین چک";
inline constexpr const char* lblPCount = "تعداد برگه ها ";
// Also labels the description of a single leaf in the issue window, so its wording must suit both
// a cheque book and a cheque.
inline constexpr const char* lblDesDC = "توضیحات ";
inline constexpr const char* colDCName = "عنوان دسته چک";
inline constexpr const char* colPCount = "تعداد برگه ها";
inline constexpr const char* colFirstSerial = "سریال اولین چک";
inline constexpr const char* btnManageCheqs = "مدیریت چک ها";
inline constexpr const char* colChNo = "شماره چک";
// Due date, used as a column title and also as the label of the date box in the issue window.
inline constexpr const char* colEDate = "تاریخ سررسید";
inline constexpr const char* colPrice = "مبلغ چک";
inline constexpr const char* colVajh = "در وجه";
inline constexpr const char* colRec = "دریافت کننده";
inline constexpr const char* filterGroup = "فیلتر";
inline constexpr const char* showAll = "نمایش همه";
inline constexpr const char* btnIssueCap = "ثبت چک";
inline constexpr const char* btnPassCap = "پاس چک";
inline constexpr const char* btnResetCap = "حذف چک";
inline constexpr const char* pcheqGroup = "مشخصات چک";
// Amount in figures; lblHorufCap is its counterpart for the amount in words.
inline constexpr const char* lblPrice = "مبلغ به عدد ";
inline constexpr const char* lblVajh = "در وجه ";
inline constexpr const char* lblRec = "تحویل گیرنده ";
inline constexpr const char* lblHorufCap = "مبلغ به حروف ";
// Stands in lblHoruf when the issue window is built, until the first change of the amount replaces
// it.
inline constexpr const char* rial = "ريال";
inline constexpr const char* saved = "عملیات ذخیره با موفقیت انجام شد";
// Shown for any exception while a leaf is being issued, so it does not tell a database error from
// a text the checks refused.
inline constexpr const char* saveFailed = "بعلت بروز خطا عملیات ذخیره انجام نشد";
inline constexpr const char* chooseDCFirst = "لطفاً ابتدا دسته چک مورد نظر را انتخاب نمایید";
// Refuses to delete a cheque book for which a cheque has been recorded.
inline constexpr const char* dcHasCheqs = "برای این دسته چک، چکی ثبت گردیده و مجاز به حذف آن نیستید";
inline constexpr const char* dcDeleted = "دسته جک مورد نظر با موفقیت حذف گردید";
inline constexpr const char* deleteFailed = "بعلت بروز خطا عملیات حذف انجام نشد";
inline constexpr const char* chooseDC = "لطفاً دسته چک مورد نظر را انتخاب نمایید";
inline constexpr const char* cheqIssuedAlready = "این چک ثبت شده است";
inline constexpr const char* chooseCheq = "لطفاً چک مورد نظر را انتخاب نمایید";
// Covers a date with blanks at either end as well as one that cheque_date refuses, hence the
// general wording about entering it with care.
inline constexpr const char* badEDate = "لطفا تاریخ سررسید را با دقت وارد کنید";
inline constexpr const char* badPrice = "لطفا مبلغ چک را با دقت وارد کنید";
// Shown when the payee is empty or holds just blanks; no other content is refused with it.
inline constexpr const char* badVajh = "لطفا بخش در وجه را با دقت وارد کنید";
inline constexpr const char* cheqPassedAlready = "این چک پاس شده است";
inline constexpr const char* askPass = "آیا واقعاً قصد پاس این چک را دارید";
inline constexpr const char* done = "عملیات با موفقیت انجام شد";
inline constexpr const char* askResetCheq = "آیا واقعاً قصد حذف این چک را دارید";
// Names the status not passed in the words of pIssued, so the two should be reworded together.
inline constexpr const char* resetOnlyUnpassed = "عملیات حذف فقط برای چک های پاس نشده امکان پذیر است";
// Refuses to delete a cheque that has been used in receipts or payments.
inline constexpr const char* cheqUsedInDP = "این چک در دریافت/پرداخت ها استفاده شده است و مجاز به حذف آن نمی باشید";
inline constexpr const char* darCheqsCaption = "مدیریت اسناد دریافتنی";
inline constexpr const char* cheqCaption = " ثبت چک دریافتنی";
inline constexpr const char* colPayer = "پرداخت کننده";
inline constexpr const char* btnHandOverCap = "واگذار به بانک";
// The labels for a received cheque carry their own colon and outer blanks, unlike the labels of
// the issue window; a caller need not add them.
inline constexpr const char* lblFDate = " تاريخ صدور : ";
inline constexpr const char* lblCHNo = " شماره چک : ";
inline constexpr const char* lblEDateR = " تاريخ سررسيد : ";
inline constexpr const char* lblBankR = " بانک : ";
inline constexpr const char* lblDepR = " شعبه : ";
inline constexpr const char* lblBCHNo = " پشت نمره : ";
inline constexpr const char* lblCPrice = " مبلغ به عدد : ";
inline constexpr const char* lblHorufR = " مبلغ به حروف : ";
// The word from rial with a blank in front, so it can be joined directly after an amount.
inline constexpr const char* rialSuffix = " ريال";
inline constexpr const char* lblACCNo = " شماره حساب : ";
inline constexpr const char* lblPayer = " پرداخت کننده : ";
inline constexpr const char* lblVajhR = " در وجه : ";
inline constexpr const char* lblDesR = " توضيحات : ";
inline constexpr const char* colBankAcc = "حساب بانکی";
inline constexpr const char* btnOkCap = "تایید";
inline constexpr const char* btnCancelCap = "انصراف";
inline constexpr const char* needChNo = "لطفا شماره چک را وارد کنيد";
inline constexpr const char* needEDate = "لطفا تاریخ سررسید چک را وارد کنيد";
inline constexpr const char* needBankName = "لطفا نام بانک چک را وارد کنيد";
inline constexpr const char* needCPrice = "لطفا مبلغ چک را وارد کنيد";
inline constexpr const char* cheqInTransactions = "این چک در تراکنش های مالی ثبت گردیده و مجاز به حذف آن نمی باشید";
inline constexpr const char* deleted = "عملیات حذف با موفقیت انجام شد";
// Quotes the status received (1) in the words of rReceived. If that caption changes, this message
// has to follow or it will name a status the user cannot find.
inline constexpr const char* handOverOnlyReceived = "این عملیات فقط برای چک های \"دریافت شده\" امکان پذیر است ";
// Names the status in collection (3) as rCollecting does.
inline constexpr const char* clearOnlyCollecting = "عملیات \"پاس چک\" فقط برای چک های در جریان وصول امکان پذیر است";
// Quotes the status not received (0) as rRegistered does.
inline constexpr const char* deleteOnlyRegistered = "عملیات حذف چک فقط برای چک های \"دریافت نشده\" مجاز است";

// Refusals of what the cheque boxes may not hold.
inline constexpr const char* badFirstSerial = "سریال اولین چک صحیح نمی باشد";
// The range 1 to 1000 is written into the text, so it must be changed together with the check that
// it explains.
inline constexpr const char* badPCount = "تعداد برگه ها باید بین 1 و 1000 باشد";
inline constexpr const char* badFDate = "تاریخ صدور چک صحیح نمی باشد";
// An alias, not a copy: rewording askDeleteCost changes this question too.
inline constexpr const char* askDelete = askDeleteCost;
inline constexpr const char* blankCheq = "این برگه چک هنوز صادر نشده است";
// Says that the cheque's status has changed in the meantime, for a cheque that no longer stands as
// the window showed it.
inline constexpr const char* cheqChanged = "وضعیت این چک در این فاصله تغییر کرده است";

// The cheque list and the due-cheque report, with its alert after login.
inline constexpr const char* asnadPar = "اسناد پرداختني";
// Same words as notesReceivable but with Arabic yeh, as asnadPar is to notesPayable; do not
// compare one with the other.
inline constexpr const char* asnadDar = "اسناد دريافتني";
inline constexpr const char* tabByEDate = "بر حسب سررسيد";
inline constexpr const char* tabByChNo = "بر حسب شماره چک";
inline constexpr const char* chkTafsilCap = " به تفكيك تفصيل ";
inline constexpr const char* lblTnoCap = "كد تفصيل";
inline constexpr const char* lblTnameCap = "تفصيل";
// Heads four sort orders: voucher number, cheque number, due date and amount.
inline constexpr const char* orderGroup = " مرتب بر اساس : ";
inline constexpr const char* rbSNoCap = " شماره سند";
inline constexpr const char* rbCHNoCap = " شماره چک ";
inline constexpr const char* rbEDateCap = " تاريخ سررسيد چک ";
inline constexpr const char* rbEPriceCap = " مبلغ چک ";
// Two narrowing choices follow: the current fiscal year only, and bounced cheques only.
inline constexpr const char* chkSYearCap = " فقط سال مالي جاري ";
inline constexpr const char* chkBargashtiCap = " فقط چک هاي برگشتي ";
inline constexpr const char* bSanad = "سند";
inline constexpr const char* bDate = "تاريخ";
inline constexpr const char* bEDate = "سررسيد";
inline constexpr const char* askChNo = "لطفاً شماره چک مورد نظر را وارد کنيد";
inline constexpr const char* expiredCaption = "چك هاي سررسيد شده ";
inline constexpr const char* alarmCaption = "هشدار دهنده چك هاي سررسيد شده";
inline constexpr const char* expiredGroup = " چك هاي سررسيد شده : ";
// First half of a sentence that lblDaysDue ends, with the number of days between them: "which, at
// most up to 10 days, will fall due". Change the halves together.
inline constexpr const char* lblUpTo = " كه حداكثر تا ";
inline constexpr const char* lblDaysDue = " روز سررسيد خواهند شد. ";
inline constexpr const char* btnShowExpired = " نمايش ";
inline constexpr const char* alarmGroup = "هشدار دهنده چك هاي سررسيد شده : ";
// Stops before a number of days in the same way as lblUpTo, so it does not read as a complete
// sentence.
inline constexpr const char* lblAlarmUpTo = " نمايش هشدار چك هايي   كه حداكثر تا ";
// First half of one sentence that alarmNote2 completes: with the alert on, the program lists the
// due cheques by itself at start. The order of the two must be kept.
inline constexpr const char* alarmNote1 = " توضيح : در صورتي كه اين هشدار را فعال كنيد، هنگام اجرا، برنامه بطور خودكار ";
inline constexpr const char* alarmNote2 = " ليست چك هاي سررسيد شده را نمايش خواهد داد. ";
inline constexpr const char* btnAlarmOk = " تايـيـد";
inline constexpr const char* chooseDarPar = "يكي از موارد اسناد دريافتني/اسناد پرداختني را انتخاب كنيد";
inline constexpr const char* needDays = "مدت زمان سررسيد را وارد نكرده ايد";
// Heading for due notes payable, to be followed by the number of days and then day. It ends with a
// blank but day does not start with one, so the blank between number and word has to be added when
// they are joined.
inline constexpr const char* dueParHead = " سررسيد شده اسناد پرداختني تا ";
inline constexpr const char* day = "روز";
// The same heading for notes receivable, without the leading blank that dueParHead has.
inline constexpr const char* dueDarHead = "سررسيد شده اسناد دريافتني تا ";
// Refusals of our own: the account a list reads must be set, and a count of days is a
// whole number of at most ten years either way.
inline constexpr const char* noDarCode = "كد حساب اسناد دريافتني تعريف نشده است";
inline constexpr const char* noParCode = "كد حساب اسناد پرداختني تعريف نشده است";
inline constexpr const char* daysNotWhole = "مدت زمان سررسيد بايد عدد صحيح باشد";
// Spells out the limit of 3650 days, which is ten years of 365; text and check must change
// together.
inline constexpr const char* daysTooMany = "مدت زمان سررسيد حداكثر 3650 روز مي تواند باشد";
// Receipts and payments, their list and their pickers.
inline constexpr const char* dpCaption = " دریافت/ پرداخت ";
// Counterparty, a choice on both the receiver and the payer side.
inline constexpr const char* counterparty = "طرف حساب";
inline constexpr const char* grpRec = "دریافت کننده ";
inline constexpr const char* btnChooseCheqs = "انتخاب چک(ها)";
inline constexpr const char* lblCheqPrice = "مبلغ : ";
inline constexpr const char* grpPay = "پرداخت کننده ";
inline constexpr const char* grpDetails = "جزئیات  دریافت / پرداخت ";
inline constexpr const char* lblDPDate = "تاریخ : ";
inline constexpr const char* lblDPPrice = "مبلغ(ريال) : ";
inline constexpr const char* lblDPDes = "توضیحات : ";
inline constexpr const char* dpSaveHint = " ذخیره ";
// Refuses the operation as not allowed, whereas sidesNotChosen says that payer or receiver has not
// been chosen properly.
inline constexpr const char* kindsNotAllowed = "عملیات مجاز نیست";
inline constexpr const char* sidesNotChosen = "پرداخت کننده/دریافت کننده به درستی انتخاب نشده اند";
inline constexpr const char* needOpDate = "تاریخ عملیات را وارد نکرده اید";
inline constexpr const char* dpSaved = "عملیات ذخیره سازی با موفقیت انجام شد";
inline constexpr const char* cheqGridCaption = "انتخاب چک های دریافتنی";
inline constexpr const char* colBChNo = "پشت نمره";
// Tells the user to double-click an entry to remove it, so it belongs beside a list that reacts to
// a double click.
inline constexpr const char* removeHint = "برای حذف روی گزینه مورد نظر دابل کلیک نمایید";
inline constexpr const char* pcheqGridCaption = "انتخاب چک های پرداختنی";
inline constexpr const char* custGridCaption = "انتخاب مشتري";
inline constexpr const char* custSearchGroup = " جستجو بر حسب نام مشتري : ";
inline constexpr const char* lblCustName = " نام مشتري : ";
inline constexpr const char* colCustNo = " کد مشتري ";
inline constexpr const char* colCustName = "نام مشتري";
inline constexpr const char* colAddr = "آدرس";
inline constexpr const char* colPostal = "کد پستي";
inline constexpr const char* colTel = "شماره تلفن";
inline constexpr const char* colCompany = "نام شرکت ";
inline constexpr const char* colMob = "موبايل";
// Names the shortcut Ctrl+A in the caption, so the text must follow any change of that key.
// showAllCust is the caption without it.
inline constexpr const char* btnShowAllCust = " نمايش همه (Ctrl+A)";
inline constexpr const char* showAllCust = "نمايش همه";
inline constexpr const char* colSide = "محل دریافت / پرداخت";
// Debtor, then creditor in the next line: the two sides that a settlement row keeps in bed and
// bes.
inline constexpr const char* colBed = "بدهکار";
inline constexpr const char* colBes = "بستانکار";
inline constexpr const char* colDes = "توضیحات";
inline constexpr const char* chkRecCap = "محل دریافت :";
inline constexpr const char* chkPayCap = "محل پرداخت :";
inline constexpr const char* chkDesCap = "توضیحات:";
inline constexpr const char* chkDateCap = "تاریخ : ";
// Lower bound of an amount range; the next caption, "up to amount", is the upper bound.
inline constexpr const char* chkPriceFromCap = " مبلغ : ";
inline constexpr const char* chkPriceUntilCap = "تا مبلغ : ";
inline constexpr const char* dpDeleted = "دریافت پرداخت مورد نظر با موفقیت حذف شد";
// Receiver kinds by position: 0 cash box, 1 bank, 2 counterparty, 3 cost, 4 notes receivable. A
// cost can receive but not pay, so it is missing from the payer kinds.
inline constexpr const char* receiverKinds[] = { cashBox, colBank, counterparty, costCol, notesReceivable };
// Positions 0 to 2 match the receiver kinds, but 3 is notes receivable and 4 notes payable here.
// An index is therefore meaningful only together with its own list.
inline constexpr const char* payerKinds[] = { cashBox, colBank, counterparty, notesReceivable, notesPayable };

// The pickers' select button; refusals of what the receipt boxes may not hold, and of a
// delete whose cheques moved on.
inline constexpr const char* btnSelectCap = "انتخاب";
inline constexpr const char* badOpDate = "تاریخ عملیات صحیح نمی باشد";
inline constexpr const char* badOpPrice = "مبلغ عملیات صحیح نمی باشد";
// Refuses to delete an operation whose cheques have been used since, because their later use would
// lose its basis.
inline constexpr const char* cheqsMovedOn = "چک های این عملیات پس از آن به کار رفته اند و مجاز به حذف آن نمی باشید";

// The bank names every bank list starts with.
inline constexpr const char* bankNames[] = {
    "اقتصاد نوين",
    "پارسيان",
    "پاسارگاد",
    "تجارت",
    "رفاه",
    "سامان",
    "سپه",
    "سرمايه",
    "سينا",
    "صادرات",
    "صنعت و معدن",
    "قوامين",
    "کشاورزي",
    "كارآفرين",
    "مسكن",
    "ملت",
    "ملي",
};

// Bank statement entry and bank reconciliation.
inline constexpr const char* blistCaption = "صورتحساب بانکي";
// The word of lblKol stretched with joining strokes to look wider; the characters differ, so the
// strings are not equal.
inline constexpr const char* lblKolWide = " کـــل ";
inline constexpr const char* colRow = "رديف";
inline constexpr const char* colDate = "تاريخ";
// One column for either a voucher number or a cheque number.
inline constexpr const char* colDocNo = "شماره سند يا چک";
inline constexpr const char* colLineDes = "شرح";
inline constexpr const char* conflictCaption = "مغايرت بانکي";
inline constexpr const char* grpConflict = " مشاهده مغايرت حساب : ";
// Choice one: entries whose amounts differ between voucher and bank statement.
inline constexpr const char* optMismatch = "نمايش مواردي که مبلغ آنها در سند و صورتحساب بانکي مغايرت دارند";
// Choice two: entries found in the books but not in the statement; the next choice is the reverse.
inline constexpr const char* optInBooks = "نمايش مواردي که در سند حسابداري موجود بوده و در صورتحساب بانکي موجود نمي باشند";
inline constexpr const char* optInStatement = "نمايش مواردي که در صورتحساب بانکي موجود بوده و در سند حسابداري موجود نمي باشند";
// Joins the three choices above: an entry appears if at least one of them applies to it.
inline constexpr const char* optEither = "نمايش تمام مواردي که حداقل يکي از مشکل هاي فوق را دارند";
// Debit amounts; the next label heads the credit amounts.
inline constexpr const char* lblBedAmounts = " مبالغ بدهکار ";
inline constexpr const char* lblBesAmounts = " مبالغ بستانکار ";
inline constexpr const char* lblWait = " لطفا منتظر بمانيد . . . ";
inline constexpr const char* colSanadNo = "شماره سند";
inline constexpr const char* colSanadDes = "شرح سند";
inline constexpr const char* colBankDocNo = "شماره سند بانکي";
inline constexpr const char* headRow = " رديف ";
inline constexpr const char* headAmount = " مبلغ ";
// Heads a count of discrepancies, not an amount.
inline constexpr const char* headSurplus = " تعداد مغايرت ";
// Heads the entries used in vouchers; lblInStatement heads those from the bank statement.
inline constexpr const char* lblInVouchers = " موارد بکار رفته در سند : ";
inline constexpr const char* lblInStatement = " موارد بکار رفته در صورتحساب بانک : ";
inline constexpr const char* colSanad = "سند";
inline constexpr const char* colKolShort = "کل";
inline constexpr const char* colMoeinShort = "معين";
// "Has none", a text to show in place of a voucher number.
inline constexpr const char* noVoucher = "ندارد";
inline constexpr const char* insItem = "Ins";
inline constexpr const char* badAmount = "مبلغ صحیح نمی باشد";
// Ours: what a damaged or foreign row of the books can bring to a window.
inline constexpr const char* unknownCheqStatus = "اين وضعيت چک شناخته نيست: ";
// Insert_into_Tasvieh joins the refused party text after the closing colon and blank, so that
// ending must stay.
inline constexpr const char* partyNotNumber = "طرف حساب اين عمليات عدد صحيح نيست: ";
// next_bank_id joins the highest allowed id, 255, at the end; the sentence is worded to finish
// with that number.
inline constexpr const char* noBankIdLeft = "براي حساب بانکي تازه شماره اي نمانده است؛ شماره ها تا اين عدد مي رسند: ";
// Ends in a colon and a blank like the texts above it, ready for the refused year code to follow.
inline constexpr const char* yearNotTwoDigits = "کد سال مالي دو رقمي نيست: ";

}  // namespace treasury_texts
