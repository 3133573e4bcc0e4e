#pragma once

// The texts of the report dialog: the chart listings, the voucher printout and the
// monthly summary, as the system spells them.
namespace report_texts {

inline constexpr const char* kORFromKol = "از کد کل";
inline constexpr const char* kORToKol = "تا کد کل";
inline constexpr const char* kORFromTafsil = "از کد تفصيل";
inline constexpr const char* kORToTafsil = "تا کـد تفصيل";
inline constexpr const char* kORFromSanad = "از سنـــــد";
inline constexpr const char* kORToSanad = "تا سنـــــد";
inline constexpr const char* kORJoz = "نمایش گزارش کل به جزء ";
inline constexpr const char* kORSanadNo = "شماره سند";
inline constexpr const char* kORAtf = "شماره عطف";
inline constexpr const char* kORShowGroup = "نمایش ";
inline constexpr const char* kORMonth = "ماه مورد نظر";
inline constexpr const char* kSummaryMonths[12] = { "فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور", "مهر", "آبان", "آذر", "دي", "بهمن", "اسفند" };

}  // namespace report_texts
