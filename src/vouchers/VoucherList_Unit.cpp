/*
 * Drives a grid of the year's voucher headers for whichever form passes in its controls. The
 * constructor sets up columns, captions and events; load then builds the query, runs it and goes
 * to the last row. A click on a title either reloads in that column's order or sorts the rows
 * already loaded, and a double click hands the row's number to open_in_voucher_entry. The form,
 * controls and query are held by reference and must outlive the list.
 */
#include "vouchers/VoucherList_Unit.h"

#include "program/Program.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/BrowseTexts.h"

namespace tx = voucher_lists_texts;

namespace {

constexpr forms::Color kIncompleteRow = forms::rgb(255, 234, 234);
constexpr forms::Color kTemporaryRow = forms::rgb(255, 255, 244);
constexpr forms::Color kPermanentRow = forms::rgb(230, 255, 230);

// The state flags of a header row stand at these places of the table.
constexpr int kUfix = 7;
// These places count on the column order that select * gives in load, so a change to the table's
// columns can move the flags.
constexpr int kTem = 8;
constexpr int kFix = 9;

}  // namespace

namespace vouchers {

void open_in_voucher_entry(Program& prog, std::int64_t sno)
{
    if (!prog.frmMain.N6.visible()) return;
    TfrmSanad& sanad = prog.frmSanad;
    sanad.txtDate.clear();
    sanad.open_sanad(sno);
    sanad.Button1.click();
}

}  // namespace vouchers

VoucherList::VoucherList(Program& prog, forms::Form& form, forms::DBGrid& grid, db::Query& query,
                         forms::GroupBox& go_to, forms::RadioButton& to_first, forms::RadioButton& to_last,
                         forms::Button& exit, TitleClick title_click, bool with_atf)
    : prog(prog)
    , grid(grid)
    , query(query)
    , to_last(to_last)
    , title_click(title_click)
{
    // Wide enough for every column, the state flags too, without scrolling.
    form.set_width(880);
    form.set_height(480);
    grid.set_data_source(&query);
    grid.set_read_only(true);
    grid.add_column("s#", tx::col_sno, 70);
    if (with_atf) grid.add_column("atf", tx::col_atf, 70);
    grid.add_column("sdate", tx::col_sdate, 80);
    grid.add_column("sdes", tx::col_sdes, 220);
    for (auto [field, caption] : { std::pair { "ufix", tx::col_ufix }, { "tem", tx::col_tem }, { "fix", tx::col_fix } })
        grid.add_column(field, caption, 45).set_alignment(forms::Alignment::Center);
    go_to.set_caption(with_atf ? tx::go_to_atf : tx::go_to);
    to_first.set_caption(tx::first);
    to_last.set_caption(tx::last);
    to_first.on_click = [&query] { query.first(); };
    to_last.on_click = [&query] { query.last(); };
    exit.set_caption(tx::exit);
    exit.set_cancel(true);
    exit.on_click = [&form] { form.close(); };
    wire_events();
}

void VoucherList::wire_events()
{
    // The first flag found decides: a row marked both ufix and tem gets the incomplete colour, and
    // a row with no flag gets no colour from here.
    grid.row_color = [this](int recno) -> std::optional<forms::Color> {
        const auto yes = [&](int column) { return db::to_text(query.value_at(recno, column)) == tx::yes; };
        if (yes(kUfix)) return kIncompleteRow;
        if (yes(kTem)) return kTemporaryRow;
        if (yes(kFix)) return kPermanentRow;
        return std::nullopt;
    };
    grid.on_dbl_click = [this] { open_current(); };
    grid.on_title_click = [this](forms::GridColumn* column) { title_clicked(column); };
}

void VoucherList::load(const std::string& order, const char* column, std::int64_t value)
{
    // A reload comes in its own order, not in the one the user last sorted by.
    if (m_sorted) query.sort_by({});
    m_sorted = false;
    query.close();
    query.sql().clear();
    query.sql().add("select * from \"hs\" where \"syear\" = :y");
    // Both names are the list's own columns, never typed text.
    if (column) query.sql().add(std::string("and \"") + column + "\" = :v");
    query.sql().add("order by \"" + order + "\"");
    query.param("y") = prog.frmMain.strCurrentYear;
    // The statement has a :v parameter only when the filter line was added.
    if (column) query.param("v") = value;
    query.open();
    query.last();
}

void VoucherList::show()
{
    load();
    // The callback is held back because load has already gone to the last row.
    to_last.set_checked(true, forms::AllowCallback::No);
}

void VoucherList::open_current()
{
    // A double click can land on a list without rows, where there is no number to read.
    if (!query.active() || query.is_empty()) return;
    vouchers::open_in_voucher_entry(prog, query.field("s#").as_integer());
}

void VoucherList::title_clicked(forms::GridColumn* column)
{
    if (!column) return;
    // Only the order is passed, so a filter from an earlier load is dropped and all the year's
    // headers return.
    if (title_click == TitleClick::Reload) return load(column->field_name());
    if (!query.active()) return;
    // From a fresh window, a click on s# sorts ascending and a following click on sdate sorts
    // descending.
    query.sort_by({ { column->field_name(), m_next_ascending } });
    m_sorted = true;
    m_next_ascending = !m_next_ascending;
}
