/*
 * Drives a voucher list and two number boxes that belong to another window. The constructor binds
 * the grid to the query and installs the handlers; all loading goes through open, which reads the
 * current year's headers and leaves the cursor on the last row. Clicks, double clicks and Enter
 * copy the number under the cursor into the boxes, each with its own rule for boxes that are
 * already full.
 */
#include "vouchers/RangePicker_Unit.h"

#include "program/Program.h"
#include "session/main_Unit.h"
#include "vouchers/MaintenanceTexts.h"

#include <optional>

namespace {

constexpr forms::Color kIncompleteRow = forms::rgb(255, 234, 234);
constexpr forms::Color kTemporaryRow = forms::rgb(255, 255, 244);
constexpr forms::Color kPermanentRow = forms::rgb(230, 255, 230);
constexpr forms::Color kTemporaryText = forms::rgb(206, 103, 0);
constexpr forms::Color kPermanentText = forms::rgb(0, 100, 50);

}  // namespace

// Everything but the behaviour flags is kept by reference, so the owning window must keep the
// controls and the query alive as long as the picker.
RangePicker::RangePicker(Program& prog, forms::DBGrid& grid, db::Query& query, forms::Edit& first, forms::Edit& second,
                         forms::Control& action, forms::RadioButton& to_first, forms::RadioButton& to_last,
                         Behaviour behaviour)
    : prog(prog)
    , grid(grid)
    , query(query)
    , first(first)
    , second(second)
    , action(action)
    , to_first(to_first)
    , to_last(to_last)
    , behaviour(behaviour)
{
    grid.set_data_source(&query);
    grid.set_read_only(true);
    grid.add_column("s#", maint_tx::kColSno, 60);
    grid.add_column("sdate", maint_tx::kColSDate, 70);
    grid.add_column("sdes", maint_tx::kColSDes, 250);
    grid.add_column("ufix", maint_tx::kColUfix, 40).set_alignment(forms::Alignment::Center);
    grid.add_column("tem", maint_tx::kColTem, 40).set_alignment(forms::Alignment::Center);
    grid.add_column("fix", maint_tx::kColFix, 40).set_alignment(forms::Alignment::Center);
    to_first.set_caption(maint_tx::kFirst);
    to_last.set_caption(maint_tx::kLast);
    wire_events();
}

void RangePicker::wire_events()
{
    // Reads the row being painted by its record number and not through the cursor, which stands on
    // another row most of the time. The first flag set wins: "ufix", then "tem", then "fix".
    grid.row_color = [this](int recno) -> std::optional<forms::Color> {
        const auto flag = [&](const char* column) {
            const int i = query.field(column).index();
            return db::to_text(query.value_at(recno, i)) == maint_tx::kYes;
        };
        if (flag("ufix")) return kIncompleteRow;
        if (flag("tem")) return kTemporaryRow;
        if (flag("fix")) return kPermanentRow;
        return std::nullopt;
    };
    grid.on_draw_column_cell = [this](forms::DrawCellEvent& e) {
        const std::string field = grid.column_field(e.column);
        if (field == "ufix") e.font_color = forms::clRed;
        else if (field == "tem") e.font_color = kTemporaryText;
        else if (field == "fix") e.font_color = kPermanentText;
    };
    grid.on_cell_click = [this](forms::GridColumn*) { row_clicked(); };
    grid.on_dbl_click = [this] { row_double_clicked(); };
    grid.on_title_click = [this](forms::GridColumn* column) {
        if (behaviour.title_sorts && column) load(column->field_name());
    };
    grid.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl && behaviour.swallow_ctrl_delete) e.clear();
        else if (e.key == forms::Key::Enter && e.shift.none()) {
            // A plain Enter is consumed even when it fills nothing.
            if (behaviour.enter_fills) row_entered();
            e.clear();
        }
    };
    first.on_key_down = [this](forms::KeyEvent& e) {
        // In an empty box Enter is left alone, so the focus moves on only once a number is there.
        if (e.key != forms::Key::Enter || first.text().empty()) return;
        e.clear();
        second.set_focus();
        if (behaviour.select_on_enter) second.select_all();
    };
    second.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter || second.text().empty()) return;
        e.clear();
        action.set_focus();
    };
    to_first.on_click = [this] { query.first(); };
    to_last.on_click = [this] { query.last(); };
}

// `order_by` is appended as it stands, so it must begin with a space or be empty.
void RangePicker::open(const std::string& order_by)
{
    query.close();
    query.sql().clear();
    query.sql().add("select * from \"hs\" where \"syear\" = :y" + order_by);
    query.param("y") = prog.frmMain.strCurrentYear;
    query.open();
    query.last();
}

void RangePicker::load(const std::string& column)
{
    // A title names one of the list's own columns, never typed text.
    open(" order by \"" + column + "\"");
}

void RangePicker::load_unordered()
{
    open("");
}

// load already puts the cursor on the last row, so the radio button is set without its callback,
// which would only move there again.
void RangePicker::show()
{
    load();
    to_last.set_checked(true, forms::AllowCallback::No);
}

bool RangePicker::boxes_filled(const std::string& warning, const std::string& caption)
{
    if (!first.text().empty() && !second.text().empty()) return true;
    prog.services.message_box(warning, caption, ui::MessageKind::Warning, ui::Buttons::Ok);
    // If both boxes are empty, the first one gets the focus.
    if (!first.text().empty()) second.set_focus();
    else first.set_focus();
    return false;
}

// Gives an empty string for an empty list; the row handlers below take that as nothing to fill in.
std::string RangePicker::current_number()
{
    if (query.is_empty()) return {};
    return query.field("s#").as_string();
}

// Clicks on 3, 8 and 5 give 3 in the first box, 8 in the second, then start a new range with 5 and
// an empty second box.
void RangePicker::row_clicked()
{
    const std::string n = current_number();
    if (n.empty()) return;
    if (first.text().empty()) first.set_text(n);
    else if (second.text().empty()) second.set_text(n);
    else {
        first.set_text(n);
        second.set_text("");
    }
}

// Unlike a click, Enter with both boxes full replaces just the first: 3 and 8 become 5 and 8.
void RangePicker::row_entered()
{
    const std::string n = current_number();
    if (n.empty()) return;
    if (first.text().empty()) first.set_text(n);
    else if (second.text().empty()) second.set_text(n);
    else first.set_text(n);
}

// Filling the second box completes the pair, so the focus goes to the action control. With both
// boxes full nothing changes.
void RangePicker::row_double_clicked()
{
    const std::string n = current_number();
    if (n.empty()) return;
    if (first.text().empty()) first.set_text(n);
    else if (second.text().empty()) {
        second.set_text(n);
        action.set_focus();
    }
}
