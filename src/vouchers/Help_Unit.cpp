/*
 * Shows a card listing keys and what each does, and closes it on a click, Enter or Escape. The
 * constructor fills the grid once, lays out the parts and wires the handlers, so the list does not
 * change while the window exists.
 */
#include "vouchers/Help_Unit.h"

#include "program/Program.h"
#include "vouchers/SanadTexts.h"

#include <utility>

TfrmHelp::TfrmHelp(Program& prog)
    : forms::Form(prog.services, "frmHelp")
    , prog(prog)
{
    set_border_style(forms::BorderStyle::None);
    set_position(forms::Position::ScreenCenter);
    // Lets the form see Enter and Escape before the control that has the focus.
    set_key_preview(true);
    lblHeading.set_caption(sanad_tx::kHelpHeading);
    lblFoot.set_caption(sanad_tx::kHelpFoot);
    grdKeys.set_tab_stop(false);
    fill_keys();
    lay_out();
    wire_events();
}

// The list says what the keys of voucher entry are bound to, so it follows those bindings.
void TfrmHelp::fill_keys()
{
    using namespace sanad_tx;
    const std::pair<const char*, const char*> keys[] = {
        { "F1", kHelpF1 },       { "F2", kHelpF2 },         { "F3", kHelpF3 },   { "F4", kHelpF4 },
        { "F5", kHelpF5 },       { "F6", kHelpF6 },         { "F7", kHelpF7 },   { "F8", kHelpF8 },
        { "F9", kHelpF9 },       { "F10", kHelpF10 },       { "F11", kHelpF11 }, { "F12", kHelpF12 },
        { "Insert", kHelpInsert }, { "Ctrl+Insert", kHelpCtrlInsert }, { "Ctrl+F2", kHelpCtrlF2 },
    };
    grdKeys.set_col_count(2);
    grdKeys.set_fixed_rows(1);
    // One row more than the table has entries, for the heading: 15 keys give 16 rows, and the keys
    // start at row 1.
    grdKeys.set_row_count(static_cast<int>(std::size(keys)) + 1);
    grdKeys.set_col_width(0, 90);
    grdKeys.set_col_width(1, 300);
    grdKeys.set_cell(0, 0, kHelpKey);
    grdKeys.set_cell(1, 0, kHelpAction);
    int row = 1;
    for (const auto& [key, text] : keys) {
        grdKeys.set_cell(0, row, key);
        grdKeys.set_cell(1, row, text);
        ++row;
    }
}

void TfrmHelp::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ lblHeading, A::fill(grdKeys), lblFoot }));
}

void TfrmHelp::wire_events()
{
    // One handler for the form and the controls on it, so a click on a label or the grid closes
    // the card as well.
    auto dismiss = [this] { close(); };
    on_click = dismiss;
    lblHeading.on_click = dismiss;
    lblFoot.on_click = dismiss;
    grdKeys.on_click = dismiss;
    on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter && e.key != forms::Key::Escape) return;
        e.clear();
        close();
    };
}
