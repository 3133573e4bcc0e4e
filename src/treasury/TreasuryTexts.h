#pragma once

// The treasury's own texts: captions, list titles and messages, as the windows show them.
namespace treasury_texts {

inline constexpr const char* cashBox = "صندوق";
inline constexpr const char* notesPayable = "اسناد پرداختنی";
inline constexpr const char* notesReceivable = "اسناد دریافتنی";
inline constexpr const char* pBlank = "برگه های سفید";
inline constexpr const char* pIssued = "پاس نشده";
inline constexpr const char* pPassed = "پاس شده";
inline constexpr const char* bounced = "برگشتی";
inline constexpr const char* rRegistered = "چک های دریافت نشده";
inline constexpr const char* rReceived = "چک های دریافت شده";
inline constexpr const char* rPaid = "چک های پرداخت شده ";
inline constexpr const char* rCollecting = "در جریان وصول";
inline constexpr const char* openingText = "موجودی اولیه";
inline constexpr const char* passText = ": پاس سند پرداختنی شماره: ";
inline constexpr const char* clearText = ": پاس سند دریافتنی شماره: ";
inline constexpr const char* banksCaption = "تعریف حسابهای بانکی";
inline constexpr const char* bankGroup = " اطلاعات حساب بانکی ";
inline constexpr const char* lblBank = " نام بانک ";
inline constexpr const char* lblDep = " کد / نام شعبه ";
inline constexpr const char* lblAcc = " شماره حساب ";
inline constexpr const char* lblOwner = " صاحب حساب ";
inline constexpr const char* lblMojoodi = " موجودی اولیه ";
inline constexpr const char* lblKol = " کل ";
inline constexpr const char* lblMoein = " معين ";
inline constexpr const char* lblTafsil = "تفصیل";
inline constexpr const char* lblRizTafsil = "ریزتفصیل";
inline constexpr const char* chkActiveCap = " فعال";
inline constexpr const char* lblDes = " توضيحات ";
inline constexpr const char* active = "فعال";
inline constexpr const char* inactive = "غیرفعال";
inline constexpr const char* colBank = "بانک";
inline constexpr const char* colDep = "شعبه";
inline constexpr const char* colAcc = "شماره حساب";
inline constexpr const char* colOwner = "صاحب حساب";
inline constexpr const char* colKol = "کد کل";
inline constexpr const char* colMoein = "کد معین";
inline constexpr const char* colState = "وضعیت";
inline constexpr const char* btnSaveCap = " ذخيره ";
inline constexpr const char* btnNewCap = " جدید ";
inline constexpr const char* btnDeleteCap = " حذف ";
inline constexpr const char* btnExitCap = " خروج ";
inline constexpr const char* btnNewDCCap = "تعریف دسته چک جدید";
inline constexpr const char* needBank = "لطفا نام بانک را وارد کنيد";
inline constexpr const char* needAcc = "لطفا شماره حساب را وارد کنيد";
inline constexpr const char* badMoein = "کد معین صحیح نمی باشد";
inline constexpr const char* needMoein = "لطفا کد معین را وارد کنيد";
inline constexpr const char* badKol = "کد کل صحیح نمی باشد";
inline constexpr const char* needKol = "لطفا کد کل را وارد کنيد";
inline constexpr const char* failed = "بعلت بروز خطا عملیات انجام نشد";
inline constexpr const char* bankUsed = "این حساب بانکی استفاده شده است و مجاز به حذف آن نمی باشید";
inline constexpr const char* bankHasDC = "برای این حساب بانکی دسته چک تعریف شده است و مجاز به حذف آن نمی باشید";
inline constexpr const char* askDeleteBank = "آيا واقعاً قصد حذف اين مورد را داريد";
inline constexpr const char* chooseBankFirst = "ابتدا حساب بانکی مورد نظر را انتخاب نمایید";
inline constexpr const char* costCaption = "تعریف هزینه ها";
inline constexpr const char* costCol = "هزینه";
inline constexpr const char* darParCaption = "فرم ورود اطلاعات دریافتنی ، پرداختنی";
inline constexpr const char* lblCost = "تعریف هزینه ";
inline constexpr const char* saveHint = "ذخیره";
inline constexpr const char* newHint = "جدید";
inline constexpr const char* delHint = "حذف";
inline constexpr const char* exitHint = "خروج";
inline constexpr const char* lblDar = "وارد کردن کد دریافتنی";
inline constexpr const char* lblPar = "وارد کردن کد پرداختنی";
inline constexpr const char* costExists = "هزینه ای با این نام موجودی بوده و مجاز به ذخیره مجدد آن نمی باشید";
inline constexpr const char* askDeleteCost = "آیا واقعاً قصد حذف این مورد را دارید";
inline constexpr const char* needDar = "کد دریافتنی را وارد نمایید";
inline constexpr const char* needPar = "کد پرداختنی را وارد نمایید";
inline constexpr const char* darParSaved = "کد دریافتنی و پرداختنی با موفقیت تغییر یافتند";

// Refusals of what a box may not hold.
inline constexpr const char* badTafsil = "کد تفصیل صحیح نمی باشد";
inline constexpr const char* badRizTafsil = "کد ریزتفصیل صحیح نمی باشد";
inline constexpr const char* badMojoodi = "مبلغ موجودی اولیه صحیح نمی باشد";
inline constexpr const char* needCostName = "لطفا نام هزینه را وارد کنید";
inline constexpr const char* badDar = "کد دریافتنی صحیح نمی باشد";
inline constexpr const char* badPar = "کد پرداختنی صحیح نمی باشد";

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

}  // namespace treasury_texts
