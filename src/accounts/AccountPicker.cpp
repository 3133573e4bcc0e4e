/*
 * Drives a pick window whose rows and effect come from a derived class. Each show calls
 * load_for_show, typing in the name box filters the rows already in adoqGrid, and Enter or a
 * double click goes through choose, which has write_choice store the current row and then decides
 * about closing. The grid and the chosen_ methods work from the same query, so the row the grid
 * stands on is the choice.
 */
#include "accounts/AccountPicker.h"

#include "accounts/PickLists.h"
#include "platform/text/letters.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"

AccountPicker::AccountPicker(Program& prog, std::string name, std::string code_field, std::string name_field)
    : forms::Form(prog.services, std::move(name))
    , adoqGrid(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , m_code_field(std::move(code_field))
    , m_name_field(std::move(name_field))
{
    btnShowAll.set_caption("نمایش همه (Ctrl+A)");
    mnuShowAll.set_shortcut("Ctrl+A");
    set_popup_menu(&PopupMenu1);
    PopupMenu1.set_auto_popup(false);
    btnEscape.set_visible(false);
    btnEscape.set_cancel(true);
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqGrid);
    set_position(forms::Position::ScreenCenter);
    lay_out();
    wire_events();
}

void AccountPicker::wire_events()
{
    on_show = [this] {
        load_for_show();
        if (show_resets()) {
            // Clearing the box here does not run on_change, and on_change ignores empty text
            // anyway, so the filter has to be dropped by its own call.
            txtName.set_text({}, forms::AllowCallback::No);
            adoqGrid.clear_filter();
        }
        if (txtName.can_focus()) txtName.set_focus();
    };
    txtName.on_change = [this] {
        const std::string typed = txtName.text();
        // An emptied box keeps the last filter; typing filters the rows already loaded.
        if (typed.empty() || !adoqGrid.active()) return;
        // The column is looked up by name once and the filter then reads rows by position. The
        // typed text is captured by value because the filter outlives this handler.
        const int column = adoqGrid.field(m_name_field).index();
        adoqGrid.set_filter([part = text::TypedText(typed), column](const std::vector<db::Value>& row) {
            return part.found_in(db::to_text(row[static_cast<std::size_t>(column)]));
        });
    };
    txtName.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Down) {
            DBGrid1.set_focus();
            e.clear();
        } else if (e.key == forms::Key::Enter) {
            e.clear();
            choose(false, false);
        }
    };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Up && DBGrid1.row() <= 0) {
            txtName.set_focus();
            e.clear();
        } else if (e.key == forms::Key::Delete && e.shift.ctrl) {
            e.clear();
        } else if (e.key == forms::Key::Enter) {
            e.clear();
            choose(true, grid_enter_always_closes());
        }
    };
    DBGrid1.on_key_press = [](forms::KeyPressEvent& e) { e.clear(); };
    DBGrid1.on_dbl_click = [this] { choose(true, true); };
    auto show_all = [this] { adoqGrid.clear_filter(); };
    btnShowAll.on_click = show_all;
    mnuShowAll.on_click = show_all;
    rbFirst.on_click = [this] { if (adoqGrid.active()) adoqGrid.first(); };
    rbLast.on_click = [this] { if (adoqGrid.active()) adoqGrid.last(); };
    btnEscape.on_click = [this] {
        // Set before escaped(), so that a picker's override already finds the window marked as
        // left without a choice.
        boll = true;
        escaped();
        close();
    };
}

std::string AccountPicker::chosen_code() const
{
    auto& q = const_cast<db::Query&>(adoqGrid);
    if (!q.active() || q.is_empty()) return {};
    return q.field(m_code_field).as_string();
}

std::string AccountPicker::chosen_name() const
{
    auto& q = const_cast<db::Query&>(adoqGrid);
    if (!q.active() || q.is_empty()) return {};
    return q.field(m_name_field).as_string();
}

// Tests the field shown in the grid's first column, which need not be m_code_field.
bool AccountPicker::first_column_filled() const
{
    auto& q = const_cast<db::Query&>(adoqGrid);
    if (!q.active() || q.is_empty()) return false;
    return !q.field(DBGrid1.column_field(0)).as_string().empty();
}

// Writes first and closes after, so write_choice runs even with no row, when chosen_code gives an
// empty string. Enter in the name box on an empty list leaves the window open; a double click
// there closes it.
void AccountPicker::choose(bool by_grid, bool close_always)
{
    write_choice(by_grid);
    if (intFormKind == 2) boll = false;
    if (close_always || first_column_filled()) close();
}

// The heading over the name box and the list, the first and last row buttons under it.
void AccountPicker::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for the general accounts' three columns, the widest list, a dozen rows at
    // a time.
    DBGrid1.set_width(420);
    DBGrid1.set_height(380);
    set_arrangement(pick_lists::arrangement(A::column({ lblHeading, A::fields({ { lblName, txtName } }) }), DBGrid1,
                                            { rbFirst, rbLast }, btnShowAll, btnEscape));
}
