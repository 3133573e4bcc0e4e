/*
 * Keeps fixed display strings as compile-time constants, grouped by namespace so that short names
 * such as caption or col_sno can recur with another text. Being inline, each constant is one
 * object for the whole program, however many sources include the header. A source that opens two
 * of these namespaces with using-directives makes the recurring names ambiguous, so they are best
 * written with their namespace. Some namespaces are opened again further down, and a new name must
 * not clash with what either part declares.
 */
#pragma once

// The texts of the browsing, search, turnover and line-filter windows, as the user reads them.

namespace search_texts {

inline constexpr const char* caption = "جستجو";
inline constexpr const char* tab_vouchers = "جستجو در اسناد";
inline constexpr const char* phrase_label = " عبارت مورد نظر براي جستجو : ";
// The long strokes inside a word are kashida characters: they widen it without changing how it
// reads. They are part of the string, so a search or comparison with the plain word does not
// match.
inline constexpr const char* in_headers = "جستجو در شرح سربـــــرگ اسناد";
inline constexpr const char* in_lines = "جستجو در شرح رديف هاي اسناد";
inline constexpr const char* search = "جستجو";
inline constexpr const char* year_group = " انتخاب سال مالي : ";
// The two choices under year_group: the current fiscal year, or the year that is given after the
// colon of in_year.
inline constexpr const char* current_year = " سال مالي جاري ";
inline constexpr const char* in_year = " جستجو در سال مالي : ";
inline constexpr const char* col_sno = "شماره سند";
inline constexpr const char* col_sdes = "شرح سند";
inline constexpr const char* tab_titles = "جستجو در عناوين حسابها";
inline constexpr const char* in_kol = "جستجو در عناوين کـــــــــــــل";
inline constexpr const char* in_moein = "جستجو در عناوين معيـــــــــن";
inline constexpr const char* in_tafsil = "جستجو در عناوين تفصيـــــــل";
inline constexpr const char* in_riz = "جستجو در عناوين ريزتفصيـل";
// The sentence speaks of the item chosen "above" and of "this button", so it holds only while the
// choices stand over the button that shows it.
inline constexpr const char* title_hint = "براي جستجوي عبارت مورد نظر در مورد انتخاب شده در فوق روي اين کليد کليک نمائيد";
inline constexpr const char* col_code = "کد";
inline constexpr const char* col_title = "عنوان";
// Written with the Persian kaf, while line_filter_texts::col_kol has the Arabic one. The two look
// alike on the screen but differ in their bytes, so neither can stand for the other in a
// comparison or a text search.
inline constexpr const char* col_kol = "کد کل";
inline constexpr const char* col_kol_title = "عنوان کل";

}  // namespace search_texts

namespace followups_texts {

// This group is spelled with the Persian yeh and kaf throughout, unlike the search texts above,
// which use the Arabic yeh. Keep to the letters of the group when adding a text here.
inline constexpr const char* caption = "مشاهده اسنادی که دارای پیگیری هستند";
inline constexpr const char* col_sno = "شماره سند";
inline constexpr const char* col_kol = "کد کل";
inline constexpr const char* col_moein = "کد معین";
inline constexpr const char* col_tafsil = "کد تفصیل";
inline constexpr const char* col_riz = "کد ریزتفصیل";
inline constexpr const char* col_date = "تاریخ پیگیری";
inline constexpr const char* col_text = "متن پیگیری";
inline constexpr const char* filter = "فیلتر";
inline constexpr const char* from = "از تاریخ";
inline constexpr const char* to = "تا";
// Two blanks, a slash, two blanks, a slash, two blanks: eight characters in the same shape as the
// date part of date_mask. A change to the shape of one has to be made in the other.
inline constexpr const char* blank_date = "  /  /  ";
inline constexpr const char* clear = "x";
inline constexpr const char* date_mask = "!99/99/00;1;_";
inline constexpr const char* exit = "خروج";

}  // namespace followups_texts

namespace turnover_texts {

inline constexpr const char* caption = "گردش حساب";
inline constexpr const char* accounts_group = " انتخاب عناوين حساب : ";
// The four account levels run from kol down to riz. The blanks at both ends and the colon are part
// of each string, so code that joins a value to one needs no separator of its own.
inline constexpr const char* kol = " كــــــــــــل : ";
inline constexpr const char* moein = " معيــــــــن : ";
inline constexpr const char* tafsil = "  تفصيــــــل : ";
inline constexpr const char* riz = " ريز تفصيل : ";
inline constexpr const char* show = " نمايش گردش حساب ";
inline constexpr const char* result_group = " مشاهده گردش حساب : ";
inline constexpr const char* debit = " گردش حساب بدهــــــــــــكار : ";
inline constexpr const char* credit = " گردش حساب بستانـــــــــــكار : ";
inline constexpr const char* balance = " مانده : ";
// The two sides stand without a colon, unlike the totals above: they are words to be shown by
// themselves and not labels in front of an amount.
inline constexpr const char* debit_side = " بدهـــــكار ";
inline constexpr const char* credit_side = " بستانـــــكار ";

}  // namespace turnover_texts

namespace line_filter_texts {

// Most subjects here have two texts: a wide one under the bare name and a short one with col_ in
// front. For example, atach reads "number of attachments" and col_atach just "attachments".
// Renaming a subject for the user means changing both.
inline constexpr const char* group = "فيلترينگ اسناد";
inline constexpr const char* show_column = "نمايش داده شود؟";
inline constexpr const char* range_column = "تعيين محدوده :";
inline constexpr const char* sno = "شماره سنــــد";
inline constexpr const char* kol = "كد كـــــــــــل";
inline constexpr const char* moein = "كد معيــــــــن";
inline constexpr const char* tafsil = "كد تفصـــــيل";
inline constexpr const char* riz = "كد ريزتفصيل";
inline constexpr const char* des = "شــــــــــــرح";
inline constexpr const char* bed = "مبلغ بدهكـــار";
inline constexpr const char* bes = "مبلغ بستانكـار";
inline constexpr const char* edate = "سررسيد چــك";
inline constexpr const char* sdate = "تاريخ سنــــــد";
inline constexpr const char* atach = "تعداد ضمـــائم";
inline constexpr const char* status = "وضعيت سنــد";
// The same word appears again in choice_incomplete and col_ufix, as temporary does in
// choice_temporary and col_tem. They are separate constants, so a change of wording has to be made
// in each.
inline constexpr const char* incomplete = "ناقص";
inline constexpr const char* yes = "بلي";
inline constexpr const char* temporary = "موقت";
inline constexpr const char* chno = "شماره چــــک";
inline constexpr const char* choice_temporary = "موقت";
inline constexpr const char* choice_permanent = "دائم";
inline constexpr const char* choice_incomplete = "ناقص";
inline constexpr const char* all_columns = "تمام ستونها";
inline constexpr const char* no_columns = "هيچكدام";
inline constexpr const char* col_rno = "رديف";
inline constexpr const char* col_sno = "شماره سند";
inline constexpr const char* col_kol = "كد كل";
inline constexpr const char* col_moein = "كد معين";
inline constexpr const char* col_tafsil = "تفصيل";
inline constexpr const char* col_riz = "ريز تفصيل";
inline constexpr const char* col_des = "شرح";
inline constexpr const char* col_bed = "بدهكار";
inline constexpr const char* col_bes = "بستانكار";
inline constexpr const char* col_edate = "سررسيد چك";
inline constexpr const char* col_sdate = "تاريخ سند";
inline constexpr const char* col_atach = "ضمائم";
inline constexpr const char* col_ufix = "ناقص";
inline constexpr const char* col_tem = "موقت";
inline constexpr const char* col_fix = "قطعي";
// This caption has the Persian kaf, while col_edate above writes the same word for a cheque with
// the Arabic one, so a text search for one misses the other.
inline constexpr const char* col_chno = "شماره چک";
inline constexpr const char* run = "انجام فيلترينگ";
inline constexpr const char* close = "close";
inline constexpr const char* filter = "فيلتر";
inline constexpr const char* print = " چاپ ";
inline constexpr const char* debit_side = "بدهـــــــکار";
inline constexpr const char* credit_side = "بستـــــانکار";
inline constexpr const char* report = "filter";
inline constexpr const char* title_param = "titel";
// The hidden sub-detail columns 3 to 8 are captioned by their number from 1 on.
inline constexpr const char* col_riz_n = "ريزتفصيل";

}  // namespace line_filter_texts

namespace line_filter_texts {

// Our own refusal: a bound that is no whole number never reaches the statement.
inline constexpr const char* bound_not_number = "حدود محدوده را به صورت عدد وارد نمائيد";

}  // namespace line_filter_texts

namespace voucher_lists_texts {

inline constexpr const char* col_sno = "شماره سند";
inline constexpr const char* col_atf = "شماره عطف";
inline constexpr const char* col_sdate = "تاريخ سند";
inline constexpr const char* col_sdes = "شرح سند";
// The headings for the three marks that a voucher header in "hs" carries in its fields ufix, tem
// and fix: incomplete, temporary and final.
inline constexpr const char* col_ufix = "ناقص";
inline constexpr const char* col_tem = "موقت";
inline constexpr const char* col_fix = "قطعي";
inline constexpr const char* yes = "بلي";
inline constexpr const char* go_to = "رفتن به:";
inline constexpr const char* go_to_atf = "رفتن به";
inline constexpr const char* first = "اوليــن سند";
inline constexpr const char* last = "آخـرين سند";
inline constexpr const char* exit = "خروج";
inline constexpr const char* status_caption = "مشاهده وضعيت اسناد";
// This heading and the next speak of the number "opposite", so the number has to stand beside them
// on the window to make sense.
inline constexpr const char* secondary_heading = "نمایش اسنادی که دارای شماره فرعی مقابل می باشند";
inline constexpr const char* atf_heading = "نمایش اسنادی که دارای شماره عطف مقابل می باشند";
inline constexpr const char* show_voucher = "نمایش سند";
inline constexpr const char* show_all = "نمایش همه";
// Speaks of the atf number "above", so it reads rightly only where that number is in view over the
// message.
inline constexpr const char* no_such_atf = "سندی با شماره عطف فوق وجود ندارد";
// The help topic of the status list.
inline constexpr const char* status_help = "12";

}  // namespace voucher_lists_texts

namespace search_texts {

// The help topic of the search window.
inline constexpr const char* help_topic = "44";

}  // namespace search_texts
