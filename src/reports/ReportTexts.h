/*
 * Holds the fixed wording of the report windows as constants, so that windows sharing a caption or
 * warning share one spelling. Most are only displayed, but kYes is also bound into SQL by the
 * report filter. The literals mix Arabic and Persian forms of the same letters, so a text search
 * may need both.
 */
#pragma once

// The texts the report windows show, as the system spells them.
namespace report_texts {

// Compared with the "tem" and "fix" columns of the voucher headers, so it must stay letter for
// letter what the database stores. Another form of its last letter looks alike on screen but would
// match no row.
inline constexpr const char* kYes = "بلي";
// The drill texts carry a space at each end and the captions do not. Only this first pair differs
// by the spaces alone; the later captions of the group also put a word in front.
inline constexpr const char* kDrillMoeinTaraz = " تراز معين ";
inline constexpr const char* kCaptionMoeinTaraz = "تراز معين";
inline constexpr const char* kDrillTafsilTaraz = " تراز تفصيلي ";
inline constexpr const char* kCaptionTafsilTaraz = "گزارش تراز تفصيلي";
inline constexpr const char* kDrillRizTafsilTaraz = " تراز ريز تفصيلي ";
inline constexpr const char* kCaptionRizTafsilTaraz = "گزارش تراز ريز تفصيلي";
inline constexpr const char* kDrillMoeinDaftar = " دفتر معين ";
inline constexpr const char* kCaptionMoeinDaftar = "گزارش دفتر معين";
inline constexpr const char* kDrillTafsilDaftar = " دفتر تفصيلي ";
inline constexpr const char* kCaptionTafsilDaftar = "گزارش دفتر تفصيلي";
inline constexpr const char* kDrillRizTafsilDaftar = " دفتر ريز تفصيلي ";
inline constexpr const char* kCaptionRizTafsilDaftar = "گزارش دفتر ريز تفصيلي";
inline constexpr const char* kViewSanadCaption = " مشاهده سند ";
inline constexpr const char* kAskSanadCaption = "ورود شماره سند";
inline constexpr const char* kAskSanadPrompt = "لطفا شماره سند حسابداري را وارد نماييد";
inline constexpr const char* kTabBySanad = "بر حسب سند";
inline constexpr const char* kTabByDate = "بر حسب تاريخ";
inline constexpr const char* kFromSanad = "از سند";
inline constexpr const char* kToSanad = "تا سند";
inline constexpr const char* kFromDate = "از تاريخ";
inline constexpr const char* kToDate = "تا تاريخ";
inline constexpr const char* kDesignDateMask = "!99/99/00;1;_";
// Eight characters, the same shape as the 99/99/00 part of the mask above with its digits left
// blank.
inline constexpr const char* kEmptyDate = "  /  /  ";
inline constexpr const char* kTemp = "موقت";
inline constexpr const char* kFix = "دائم";
inline constexpr const char* kBoth = "توام";
inline constexpr const char* kCurrentYear = "سال مالي جاري ";
inline constexpr const char* kYearsFU = "براي سال هاي مالي :";
inline constexpr const char* kFromYear = " از سال مالي : ";
inline constexpr const char* kToYear = " تا سال مالي : ";
inline constexpr const char* kWithZero = " نمايش با مانده صفر ";
inline constexpr const char* kShow = "نمايش";
inline constexpr const char* kClose = "close";
inline constexpr const char* kEnterDate = "تاريخ را وارد كنيد";
inline constexpr const char* kEnterSanads = "شماره سند ها را وارد نكرده ايد";
inline constexpr const char* kChooseKol = "كل مربوطه را مشخص كنيد";
inline constexpr const char* kChooseYear = "سال مالي را انتخاب کنيد";
inline constexpr const char* kSearch = "Search";
// Drawn out with stretching characters, so it does not compare equal to the plain word used in
// other texts.
inline constexpr const char* kKolCode = "كــــل";
inline constexpr const char* kKolName = "عنوان";
inline constexpr const char* kBackToTKol = " بازگشت به تراز کل ";
inline constexpr const char* kCaptionTKol = "گزارش تراز کل";
inline constexpr const char* kRepTitleGroup = " تغيير سربرگ گزارشات به : ";
inline constexpr const char* kLedgerTabSanad = "سند";
inline constexpr const char* kLedgerTabDate = "تاريخ";
inline constexpr const char* kFromKol = "از كـل";
inline constexpr const char* kToKol = "تا كــل";
inline constexpr const char* kLedgerShow = " نمايش ";
inline constexpr const char* kLedgerTajmii = " نمايش تجميعي ";
inline constexpr const char* kLedgerChooseKol = "مشخصات كل را انتخاب كنيد";
inline constexpr const char* kCaptionDaftarKol = "گزارش دفتر کل";
inline constexpr const char* k4Level = "نمايش 4 سطحي اسناد";

}  // namespace report_texts
