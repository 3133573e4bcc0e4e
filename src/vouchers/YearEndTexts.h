/*
 * Keeps the Persian wording of the year-end windows in one place, so that window code picks a text
 * by its name. Complete messages stand beside fragments that make a sentence only once a number, a
 * list or a column name is joined to them. One constant, yes_flag, is also data:
 * YearChoiceForm::year_has binds it into a query. There is no state or logic here, and inline lets
 * several source files include the constants and share one definition.
 */
#pragma once

// The texts of the year-end windows, as the user reads them.
namespace yearend_texts {

// The spelling is mixed: this text has the Arabic letter ye (U+064A), while pl_title has the
// Persian one (U+06CC). They look alike, but a search or comparison treats them as different, so
// copy a text rather than retype it.
inline constexpr const char* closing_title = "صدور سند اختتاميه";
inline constexpr const char* opening_title = "صدور سند افتتاحيه";
inline constexpr const char* closing_year_label = "سند اختتاميه براي سال مالي :";
inline constexpr const char* opening_year_label = "سند افتتاحيه براي سال مالي :";
// Caption of the button in the year choice window; the voucher window's button takes confirm
// instead.
inline constexpr const char* issue = "صدور سند";
inline constexpr const char* closing_input_title = "ورود اطلاعات و ثبت سند اختتاميه";
inline constexpr const char* confirm = "تاييد";
inline constexpr const char* opening_input_title = "ورود اطلاعات و ثبت سند افتتاحيه";
// Shown by year_refused when no year is selected, which happens when the list is empty.
inline constexpr const char* choose_year = "سال مالي را مشخص كنيد";
inline constexpr const char* closing_question = "آيا واقعا قصد صدور سند اختتاميه را داريد";
// Says that the year still has an incomplete voucher; temporary_exists is the separate case of
// vouchers not yet made final, and tells the user to finalise them first.
inline constexpr const char* incomplete_exists = "در اين سال مالي سند ناقص وجود دارد.صدور سند اختتاميه مجاز نمي باشد";
inline constexpr const char* temporary_exists = "تمام اسناد قطعي نشده اند.ابتدا اسناد سال مالي مربوطه را قطعي نمائيد";
inline constexpr const char* already_closed = "سند اختتاميه براي اين سال صادر شده است.صدور سند اختتاميه امكان پذيز نمي باشد";
// The voucher numbers go between head and tail. The head ends with a space but the tail does not
// start with one, so the joining code has to add it after the last number.
inline constexpr const char* unbalanced_head = "در سندهای شماره ";
inline constexpr const char* unbalanced_tail = "اشکال وجود دارد";
// Differs from closing_failed only in its last verb, and both tell the user that an error stopped
// the closing voucher. The opening pair is built the same way, so a change of wording concerns
// four texts.
inline constexpr const char* closing_check_failed = "بعلت بروز خطا عمليات صدور سند اختتاميه انجام نگرفت";
// entries_given uses this and the next two texts in the order of the boxes, and shows one at a
// time.
inline constexpr const char* enter_date = "تاريخ سند را وارد كنيد";
inline constexpr const char* enter_overall_des = "شرح كلي سند را وارد كنيد";
inline constexpr const char* enter_des = "شرح سند را وارد كنيد";
// A short statement that the voucher was recorded, while closing_done reports the whole operation
// as successful.
inline constexpr const char* closing_logged = "سند اختتاميه ثبت شد";
inline constexpr const char* closing_done = "عمليات صدور سند اختتاميه با موفقيت انجام شد";
inline constexpr const char* opening_question = "آيا واقعا قصد صدور سند افتتاحيه را داريد";
inline constexpr const char* already_opened = "سند افتتاحيه براي اين سال صادر شده است.صدور سند افتتاحيه امكان پذيز نمي باشد";
inline constexpr const char* opening_check_failed = "بعلت بروز خطا عمليات صدور سند افتتاحيه انجام نگرفت";
inline constexpr const char* opening_logged = "سند افتتاحيه ثبت شد";
inline constexpr const char* opening_done = "عمليات صدور سند افتتاحيه با موفقيت انجام شد";
inline constexpr const char* closing_failed = "بعلت بروز خطا عمليات صدور سند اختتاميه انجام نشد";
inline constexpr const char* opening_failed = "بعلت بروز خطا عمليات صدور سند افتتاحيه انجام نشد";
inline constexpr const char* pl_title = "بستن حسابهای موقت (سود و زیان)";
inline constexpr const char* col_row = "ردیف";
inline constexpr const char* col_kol = "کدکل";
inline constexpr const char* col_moein = "کدمعین";
inline constexpr const char* col_tafsil = "کدتفصیل";
inline constexpr const char* col_riz = "کدریزتفصیل";
inline constexpr const char* debit = "بدهکار";
inline constexpr const char* credit = "بستانکار";
inline constexpr const char* pl_group = "اطلاعات حسابهای موقت ";
// Ends with a colon and a space, so a code can follow directly.
inline constexpr const char* closing_codes = "کد بستن : ";
inline constexpr const char* pl_post = "بستن حسابهای موقت";
inline constexpr const char* exit = "خروج";
// posting_date_key shows this for a date that fails its check, then selects the typed text so it
// can be overwritten.
inline constexpr const char* date_care = "...در وارد کردن تاریخ دقت نمائید";
// The three needed texts and the four required texts further down say the same with a different
// verb ending; riz has a text in the second set only.
inline constexpr const char* kol_needed = "نوشتن کد کل الزامی است";
inline constexpr const char* moein_needed = "نوشتن کد معین الزامی است";
inline constexpr const char* tafsil_needed = "نوشتن کد تفصیل الزامی است";
inline constexpr const char* date_required = "نوشتن تاریخ برای ذخیره الزامی است";
inline constexpr const char* des_required = "نوشتن شرح سند برای ذخیره الزامی است";
inline constexpr const char* kol_required = "نوشتن کد کل الزامی می باشد";
inline constexpr const char* moein_required = "نوشتن کد معین الزامی می باشد";
inline constexpr const char* tafsil_required = "نوشتن کد تفصیل الزامی می باشد";
inline constexpr const char* riz_required = "نوشتن کد ریزتفصیل الزامی می باشد";
inline constexpr const char* pl_question = "آیاواقعاً قصد بستن حسابهای موقت را دارید؟";
inline constexpr const char* adj_title = "صدور سند تعدیل ماهیت حساب ها";
inline constexpr const char* col_new_kol = "کدکل جدید";
inline constexpr const char* col_new_moein = "کدمعین جدید";
inline constexpr const char* col_new_tafsil = "کدتفصیل جدید";
inline constexpr const char* col_new_riz = "کدریزتفصیل جدید";
inline constexpr const char* col_balance = "مانده";
inline constexpr const char* col_side = "تشخیص";
inline constexpr const char* adj_group = "اطلاعات سند تعدیل ماهیت";
inline constexpr const char* adj_post = "تعدیل بدهکار و بستانکار";
inline constexpr const char* print = "چاپ";
inline constexpr const char* show_title = "نمایش ماهیت حساب ها ";
// From here on the texts follow the order of the account levels, kol, moein, tafsil, riz: each
// refusal names the higher level that has to be chosen first. riz therefore has three of them,
// tafsil two and moein one.
inline constexpr const char* moein_needs_kol = "!برای انتخاب معین ، انتخاب کدکل ضروری است";
inline constexpr const char* kol_has_no_moein = "برای کل مربوط معینی وجود ندارد";
// Refuses a closing code equal to the account's own code, which would post the balance back to the
// account it came from.
inline constexpr const char* same_as_old = "کد بستن حساب نمی تواند با کد خود حساب مشابه باشد";
inline constexpr const char* tafsil_needs_kol = "!برای انتخاب تفصیل ، انتخاب کدکل ضروری است";
inline constexpr const char* tafsil_needs_moein = "!برای انتخاب تفصیل ، انتخاب کدمعین ضروری است";
inline constexpr const char* riz_needs_kol = "!برای انتخاب ریزتفصیل ، انتخاب کدکل ضروری است";
inline constexpr const char* riz_needs_moein = "!برای انتخاب ریزتفصیل ، انتخاب کدمعین ضروری است";
inline constexpr const char* riz_needs_tafsil = "!برای انتخاب ریزتفصیل ، انتخاب کدتفصیل ضروری است";
inline constexpr const char* tafsil_has_no_riz = "برای تفصیل مربوطه ، هیچ ریزتفصیلی وجود ندارد";
// row_word, and_column and is_empty form one sentence around a row number and a column name. None
// has a space at its ends, so the joining code must supply them.
inline constexpr const char* row_word = "سطر";
inline constexpr const char* and_column = "و ستون";
inline constexpr const char* is_empty = "خالی می باشد";
inline constexpr const char* adj_question = "آیا واقعاً قصد تعدیل سند ماهیت را دارید؟";
inline constexpr const char* adj_done = "سند تعدیل ماهیت با موفقیت ثبت شد";

// The yes flag of the voucher states.
inline constexpr const char* yes_flag = "بلي";
// Refusals of this system's own, where a year-end posting would otherwise go wrong.
inline constexpr const char* not_current_year = "سند فقط براي سال مالي جاري صادر مي شود. ابتدا سال مالي جاري را تغيير دهيد";
// Names the closing voucher of the year before as the condition for an opening voucher.
inline constexpr const char* previous_not_closed = "سند اختتاميه سال مالي قبل صادر نشده است.صدور سند افتتاحيه امكان پذير نمي باشد";
// Ends with a colon because a list of accounts is meant to follow it.
inline constexpr const char* unclosed_head = "مانده حسابهاي زير با سند اختتاميه بسته نمي شود:";
inline constexpr const char* pl_done = "سند بستن حسابهای موقت با موفقیت ثبت شد";

}  // namespace yearend_texts
