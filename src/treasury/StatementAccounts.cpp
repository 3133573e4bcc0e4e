/*
 * Fills the paired code and name boxes for general and subsidiary accounts and reads typed codes
 * and amounts. A general code chosen from the first pair is passed to init_moein_lists to fill the
 * second. name_of_code then relies on both lists having been filled in the same order.
 */
#include "treasury/StatementAccounts.h"

#include "accounts/ChartEditors.h"
#include "reports/ReportFilter.h"

namespace treasury {

namespace {

// Clears the typed text as well as the rows, so no earlier choice stays beside an emptied list.
void empty(forms::ComboBox& box)
{
    box.items().clear();
    box.set_text({});
}

}  // namespace

void init_kol_lists(db::Query& query, forms::ComboBox& cmbKNo, forms::ComboBox& cmbKName, forms::ComboBox& cmbMNo,
                    forms::ComboBox& cmbMName)
{
    for (auto* box : { &cmbKNo, &cmbKName, &cmbMNo, &cmbMName }) empty(*box);
    report_filter::init_Kcombos(query, cmbKNo, cmbKName, " order by \"KName\"");
}

void init_moein_lists(db::Query& query, const std::string& kol, forms::ComboBox& cmbMNo, forms::ComboBox& cmbMName)
{
    empty(cmbMNo);
    empty(cmbMName);
    query.close();
    query.sql().clear();
    query.sql().add("select \"M#\", \"MName\" from \"Moein\" where \"K#\" = :k order by \"MName\"");
    query.param("k") = chart_editors::lookup_code(kol);
    query.open();
    // Both columns of a row are added in the same pass; this keeps code and name at one index.
    for (; !query.eof(); query.next()) {
        cmbMNo.items().add(query.field(0).as_string());
        cmbMName.items().add(query.field(1).as_string());
    }
    query.close();
}

void keep_rows(forms::Control& list)
{
    list.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

std::string name_of_code(const forms::ComboBox& codes, const forms::ComboBox& names)
{
    const int index = codes.item_named();
    if (index < 0 || index >= names.items().count()) return {};
    return names.items()[index];
}

namespace {

// The length test comes before stoll to keep the value in range. Leading zeros count as digits,
// and a minus sign is refused.
std::optional<std::int64_t> whole_number(const std::string& text, std::size_t digits)
{
    const std::string t = text::trim(text);
    if (!text::all_digits(t) || t.size() > digits) return std::nullopt;
    return std::stoll(t);
}

}  // namespace

std::optional<std::int64_t> whole_code(const std::string& text)
{
    return whole_number(text, static_cast<std::size_t>(chart_editors::int_code_digits));
}

// Eighteen digits: every such number fits a bigint.
std::optional<std::int64_t> whole_amount(const std::string& text) { return whole_number(text, 18); }

}  // namespace treasury
