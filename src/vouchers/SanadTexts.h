/*
 * Gathers the Persian wording of voucher entry as compile-time constants: refusals, questions, log
 * fragments, captions and shortcut help. Code refers to a text by its constant, so wording can
 * change here without touching the logic. Some entries are fragments with spaces at their ends,
 * and those spaces are part of the text.
 */
#pragma once

// The texts voucher entry shows and logs.
namespace sanad_tx {

inline constexpr const char* kBadDate = "تاريخ نادرست است";
// Shown by level_layout when the number of detail levels is 0; the window closes right after it.
inline constexpr const char* kNoLevels = "سطوح سرفصل هاي سيستم تعيين نشده اند";
// Pairs with kMustBeCredit: the two state which side an account's balance has to stay on during
// the period.
inline constexpr const char* kMustBeDebit = "طبق تعاریف اولیه ، مانده این حساب طی دوره باید بدهکار باشد";
inline constexpr const char* kWholeRials = "مبلغ باید عدد صحیح ریال باشد";
inline constexpr const char* kMustBeCredit = "طبق تعاریف اولیه ، مانده این حساب طی دوره باید بستانکار باشد";
// The dots come first in the string: in a left-to-right paragraph they are then drawn at the left
// end, where a Persian sentence stops.
inline constexpr const char* kMoeinNeedsKol = "...برای انتخاب معین ، انتخاب کل ضروری است";
inline constexpr const char* kTafsilNeedsKol = "...برای انتخاب تفصیل ، انتخاب کل ضروری است";
inline constexpr const char* kTafsilNeedsMoein = "...برای انتخاب تفصیل ، انتخاب معین ضروری است";
inline constexpr const char* kRizNeedsKol = "...برای انتخاب ریزتفصیل ، انتخاب کل ضروری است";
inline constexpr const char* kRizNeedsMoein = "...برای انتخاب ریزتفصیل ، انتخاب معین ضروری است";
inline constexpr const char* kRizNeedsTafsil = "...برای انتخاب ریزتفصیل ، انتخاب تفصیل ضروری است";
// F3Pick chooses among the kPick texts by which codes of the row are still empty, and moves to the
// column the text asks for first.
inline constexpr const char* kPickKol = "...ابتدا می بایست کل مورد نظر را انتخاب نمایید";
inline constexpr const char* kPickKolMoein = "...ابتدا می بایست کل و معین مورد نظر را انتخاب نمایید";
inline constexpr const char* kPickMoein = "...ابتدا می بایست معین مورد نظر را انتخاب نمایید";
// Not a missing choice but an empty chart: the chosen account has no details, so F3Pick sends the
// user on to the description.
inline constexpr const char* kNoTafsil = ".برای این معین تفصیلی وجود ندارد";
inline constexpr const char* kPickKolMoeinTafsil = "...ابتدا می بایست کل ، معین و تفصیل مورد نظر را انتخاب نمایید ";
inline constexpr const char* kPickMoeinTafsil = "...ابتدا می بایست معین و تفصیل مورد نظر را انتخاب نمایید ";
inline constexpr const char* kPickTafsil = "...ابتدا می بایست تفصیل مورد نظر را انتخاب نمایید";
inline constexpr const char* kNoRizTafsil = "برای این تفصیل ریز تفصیلی وجود ندارد";
inline constexpr const char* kAskSave = "آيا واقعاً قصد ثبت سند را داريد";
// A voucher whose debit and credit differ can still be stored, but as an incomplete one, so this
// question stands apart from kAskSave.
inline constexpr const char* kAskIncomplete = "تفاضل بدهکار و بستانکار در سند مخالف صفر مي باشد، لذا اين سند بصورت سند ناقص ذخيره خواهد شد. آيا مطمئن به ذخيره اين سند هستيد";
inline constexpr const char* kFixedVoucher = "اين سند قطعي شده و به هيچ وجه قابل تغيير نمي باشد";
inline constexpr const char* kAskSaveOnClose = "آيا مايل به ذخيره اين سند هستيد";
// kLogRow ends in a space and kLogStored, kLogEdited and kLogDeleted begin with one, so a row
// number fits between without more spacing: 3 gives "ردیف 3 ثبت شد".
inline constexpr const char* kLogRow = "ردیف ";
inline constexpr const char* kLogStored = " ثبت شد";
inline constexpr const char* kLogEdited = " ویرایش شد";
inline constexpr const char* kRials = " ريال ";

inline constexpr const char* kAskDeleteRow = "آيا واقعا قصد حذف سطر جاري را داريد";
inline constexpr const char* kLogDeleted = " حذف شد";
inline constexpr const char* kTafMosCaption = "گزارش تراز تفصيلي مستقل";
inline constexpr const char* kRizTafMosCaption = "گزارش تراز ريزتفصيلي مستقل";
inline constexpr const char* kAttachHint = "اضافه کردن فايل ضميمه";
inline constexpr const char* kNoAttachments = "هيچ ضميمه اي براي اين سند ذخيره نشده است. آيا ميخواهيد فايل هاي ضميمه را ذخيره کنيد";
inline constexpr const char* kAttachmentsCaption = "مشاهده ضمايم سند";
// The key is named inside the caption, so it has to change together with kHelpF2 if the shortcut
// moves.
inline constexpr const char* kKeysButton = " نمايش کليدهاي ميانبر (F2)";
inline constexpr const char* kHelpHeading = " راهنماي کليدهاي ميانبر سيستم حسابداري ";
inline constexpr const char* kHelpFoot = " بيشتر بدانيد(کليد F1 را فشار دهيد)  ";
inline constexpr const char* kHelpKey = "کليد";
inline constexpr const char* kHelpAction = "عمل مربوطه";
inline constexpr const char* kChequeLeft = "اين چک از سيستم خارج شده است.لطفاً شماره چک را اصلاح نماييد";
inline constexpr const char* kChequeOtherKol = "اين چک مربوط به حساب ديگري مي باشد. لطفا کد کل صحيح را وارد نماييد";
inline constexpr const char* kChequeNo = " شماره چك ";
inline constexpr const char* kDueDate = " تاريخ سررسيد ";
inline constexpr const char* kBank = "بانک";
inline constexpr const char* kReturned = " چک برگشتي ";
inline constexpr const char* kTurnoverCaption = "گردش حساب";
// These describe the keys and do not bind them: a key given another action needs its line here
// changed as well.
inline constexpr const char* kHelpF1 = "نمايش راهنماي بخش مربوطه";
inline constexpr const char* kHelpF2 = "نمايش کليدهاي ميانبر";
inline constexpr const char* kHelpF3 = "باز شدن منوهاي کرکره اي";
inline constexpr const char* kHelpF4 = "افزودن سند";
inline constexpr const char* kHelpF5 = "جستجوي رشته در شرح اسناد/عناوين حساب ها";
inline constexpr const char* kHelpF6 = "ايجاد رديف قبل از رديف جاري";
inline constexpr const char* kHelpF7 = "حذف سطر جاري";
inline constexpr const char* kHelpF8 = "تراز تفصيلي/زير تفصيلي مستقل";
inline constexpr const char* kHelpF9 = "موازنه کردن مبلغ سند با رديف جاري";
inline constexpr const char* kHelpF10 = "ذخيره سند";
inline constexpr const char* kHelpF11 = "گردش حساب";
inline constexpr const char* kHelpF12 = "ايجاد سرفصل جديد";
inline constexpr const char* kHelpInsert = "درج شرح رديف بالايي در رديف جاري";
inline constexpr const char* kHelpCtrlInsert = "انتخاب شرح استاندار معين رديف مربوطه";
inline constexpr const char* kHelpCtrlF2 = "ماشين حساب";
// Ends in a colon, leaving room for the name of the file to follow.
inline constexpr const char* kAttachNotCopied = "اين فايل ضميمه نشد:";

}  // namespace sanad_tx
