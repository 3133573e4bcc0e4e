/*
 * Holds fixed captions and labels as compile-time constants; being inline, they can be included in
 * several source files without clashing definitions.
 */
#pragma once

// The texts of the independent detail, selective and eight-column trial balance windows,
// as the system spells them.
namespace report_texts {

inline constexpr const char* kCaptionTafMos = "گزارش تراز تفصيلي مستقل";
// The stretched letters are characters of the text itself, so a comparison with the unstretched
// word fails.
inline constexpr const char* kTafMosCode = "كــــــد تفصيل";
inline constexpr const char* kTafMosName = "عنوان تفصيل";
// Spelled with the Persian yeh, where the other texts use the Arabic one.
inline constexpr const char* kMoeinMos = "تراز معین مستقل";
inline constexpr const char* kChooseTafMos = "تفصيل/ريزتفصيل مربوطه را مشخص كنيد";
inline constexpr const char* kCaptionEntekhabi = "تراز انتخابي";
inline constexpr const char* kKol8Label = "تراز كل 8 ستوني :";
inline constexpr const char* kAllKols = "گزارش تمام كل ها";
inline constexpr const char* kFromKol8 = "از كــــل";
inline constexpr const char* kToKol8 = "تا كـــــل";
inline constexpr const char* kExit = "Exit";
inline constexpr const char* kMoein8Label = "تراز تفصيلي 8 ستوني :";
inline constexpr const char* kCaptionMoein8 = "گزارش تراز تفصيلي 8 ستوني";
inline constexpr const char* kCaptionRizMoein8 = "گزارش تراز ريز تفصيلي 8 ستوني";

}  // namespace report_texts
