/*
 * Supplies fixed display texts as inline constants, so several source files can include them and
 * still share one definition. They sit in the same namespace as the order report's texts, so a
 * name must be unique across both headers. Some spellings use Arabic letter forms, others Persian
 * ones, and some are stretched to a width; texts that look alike can therefore differ when
 * compared.
 */
#pragma once

// The texts of the detail trial balance, the lower ledgers, the journal, the monthly
// operations, the invoice and the used-codes windows, as the system spells them.
namespace report_texts {

inline constexpr const char* kTTKolCode = "كد كـــل";
inline constexpr const char* kTTKolName = "كــــــل";
inline constexpr const char* kTTMoeinCode = "كد معين";
inline constexpr const char* kTTMoeinName = "معيـــن";
inline constexpr const char* kTTTafsilCode = "كد تفصيل";
inline constexpr const char* kTTTafsilName = "تفصيل";
// The blanks at both ends are part of the text, as in the other captions for going back.
inline constexpr const char* kBackToMoein = " بازگشت به تراز معين ";
inline constexpr const char* kBackToTafsil = " بازگشت به تراز تفصيلي ";
inline constexpr const char* kChooseMoein = "معين مربوطه را مشخص كنيد";
inline constexpr const char* kChooseTafsil = "تفصيل مربوطه را مشخص كنيد";
inline constexpr const char* kHas = "دارد";
inline constexpr const char* kRuznameGroup = "دفتر روزنامه";
inline constexpr const char* kRuzFromSanad = "از سند :";
inline constexpr const char* kRuzToSanad = "تا سنـد :";
inline constexpr const char* kAmalGroup = "تراز عمليات";
inline constexpr const char* kAmalMonth = "عمليات ماه :";
inline constexpr const char* kChooseMonth = "ماه گزارش را مشخص كنيد";
inline constexpr const char* kFactCaption = "گزارش فاکتور";
inline constexpr const char* kTabByFactor = "بر حسب فاکتور";
inline constexpr const char* kFromFactor = "از فاکتور";
inline constexpr const char* kToFactor = "تا فاکتور";
inline constexpr const char* kFooter = " نمايش با طرف تسويه در پايين فاکتور ";
inline constexpr const char* kEnterFactors = "شماره فاکتور ها را وارد نكرده ايد";
inline constexpr const char* kUsedCodesPrint = "چاپ حساب های بکار رفته در اسناد";
inline constexpr const char* kDMKol = "كــــــــل";
inline constexpr const char* kDMFromMoein = "از معين";
inline constexpr const char* kDMToMoein = "تا معين";
inline constexpr const char* kBackToDaftarKol = " بازگشت به دفتر کل ";
// The ledger prompts carry their own prefix because kChooseMoein and kChooseTafsil already exist
// here with different wording.
inline constexpr const char* kLedgerChooseMoein = "مشخصات معين را انتخاب كنيد";
inline constexpr const char* kDTMoein = "معيـــــن";
inline constexpr const char* kDTFromTafsil = "ازتفصيل";
inline constexpr const char* kDTToTafsil = "تا تفصيل";
inline constexpr const char* kBackToDaftarMoein = " بازگشت به دفتر معين ";
inline constexpr const char* kLedgerChooseTafsil = "مشخصات تفصيل را انتخاب كنيد";
// Written with Persian letters, unlike kTTKolName, so the two are not equal as strings.
inline constexpr const char* kDRKol = "کل";
inline constexpr const char* kDRMoein = "معین";
inline constexpr const char* kDRTafsil = "تفصیل";
inline constexpr const char* kDRFromRiz = " از ريزتفصيل";
inline constexpr const char* kDRToRiz = " تا ريز تفصيل";
inline constexpr const char* kBackToDaftarTafsil = " بازگشت به دفتر تفصيلي ";
inline constexpr const char* kLedgerChooseRiz = "مشخصات ريز تفصيل را انتخاب كنيد";
inline constexpr const char* kCaptionRuzname = "گزارش دفتر روزنامه";
inline constexpr const char* kCaptionAmal = "گزارش تراز عمليات";
// Index 0 is the first month, so the month number is the index plus one. Four names are stretched
// here but not in kSummaryMonths, so a text picked from one array must not be looked up in the
// other: the third month would not match.
inline constexpr const char* kMonths[12] = { "فروردين", "ارديبهشت", "خـرداد", "تير", "مرداد", "شهريور", "مهـر", "آبان", "آذر", "دي", "بهمـن", "اسفنـد" };

}  // namespace report_texts
