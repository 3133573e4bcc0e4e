/*
 * Persian titles, headings and captions for the account review grids, kept as compile-time
 * constants. A grid's constructor hands its title and its code and name headings from here to
 * ReviewGrid.
 */
#pragma once

// The texts of the account review grids, as the system spells them.
namespace report_texts {

// The stretching characters inside the words and the blanks around them are part of the text, so a
// comparison with the plain spelling does not match.
inline constexpr const char* kRvTitleKol = " مرور حسابها :  تراز کـــــــــــل ";
inline constexpr const char* kRvTitleMoein = " مرور حسابها :  تراز معـــــــین";
inline constexpr const char* kRvTitleTafsil = " مرور حسابها :  تراز تفصــیلی ";
inline constexpr const char* kRvTitleRiz = " مرور حسابها :  تراز ریزتفصیلی ";
// The subsidiary and detail grids share this caption, so a change shows in both; the sub-detail
// grid takes the shorter one below.
inline constexpr const char* kRvWithZeroMoein = "نمایش با مانده صفر ";
inline constexpr const char* kRvWithZeroRiz = "با مانده صفر ";
inline constexpr const char* kRvPrint = " چــــاپ ";
inline constexpr const char* kRvHide = "ˆˆپنهان کردن گزینه هاˆˆ";
inline constexpr const char* kRvShowOptions = "ˇˇنمایش گزینه هاˇˇ";
inline constexpr const char* kRvKolCode = "کد کل";
inline constexpr const char* kRvKolName = "عنوان کل";
inline constexpr const char* kRvMoeinCode = "کد معین";
inline constexpr const char* kRvMoeinName = "عنوان معین";
inline constexpr const char* kRvTafsilCode = "کد تفصیل";
inline constexpr const char* kRvTafsilName = "عنوان تفصیل";
inline constexpr const char* kRvRizCode = "کد ریزتفصیل";
inline constexpr const char* kRvRizName = "عنوان ریزتفصیل";
inline constexpr const char* kRvBed = "بدهکار";
inline constexpr const char* kRvBes = "بستانکار";
inline constexpr const char* kRvBedMande = "مانده بدهکار";
inline constexpr const char* kRvBesMande = "مانده بستانکار";
inline constexpr const char* kRvAmountFormat = "0,";

}  // namespace report_texts
