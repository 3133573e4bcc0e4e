/*
 * Lets the user find a row of cust by name and copies it into one side of the prog.frmDP window.
 * The opener has to set intFormKind to 16 or 17 before showing the picker; with another value
 * choosing does nothing, and closing sets it back to 0. Rows are read once per showing, and typing
 * only filters those already loaded, without a new query. Enter or a double click chooses the
 * current row and ends the window with Ok.
 */
#include "treasury/CustGrid_Unit.h"

#include "platform/text/letters.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/ChequeLists.h"
#include "treasury/DP_Unit.h"
#include "treasury/TreasuryTexts.h"

namespace tx = treasury_texts;

namespace {

constexpr int receiver_side = 16;
constexpr int payer_side = 17;

}  // namespace

TfrmCustGrid::TfrmCustGrid(Program& prog)
    : forms::Form(prog.services, "frmCustGrid")
    , adoqCust(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::custGridCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    // With key preview the form sees Escape before the focused box or grid does, so the key closes
    // the window from either place.
    set_key_preview(true);
    GroupBox1.set_caption(tx::custSearchGroup);
    lblCName.set_caption(tx::lblCustName);
    btnShowAll.set_caption(tx::btnShowAllCust);
    mnuShowAll.set_caption(tx::showAllCust);
    mnuShowAll.set_shortcut("Ctrl+A");
    set_popup_menu(&PopupMenu1);
    treasury::list_grid(DBGrid1, adoqCust);
    DBGrid1.add_column("c#", tx::colCustNo, 70);
    DBGrid1.add_column("cname", tx::colCustName, 160);
    DBGrid1.add_column("addr", tx::colAddr, 180);
    DBGrid1.add_column("postal", tx::colPostal, 80);
    DBGrid1.add_column("tel", tx::colTel, 90);
    DBGrid1.add_column("company", tx::colCompany, 120);
    DBGrid1.add_column("mob", tx::colMob, 90);
    // The number behind a row's colour comes from its position and not from a field: position 0
    // gives 1, position 1 gives 2.
    treasury::paint_alternating(DBGrid1, adoqCust, [](int recno) { return std::int64_t { recno } + 1; });
    lay_out();
    wire_events();
}

void TfrmCustGrid::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction&) { intFormKind = 0; };
    on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Escape) return;
        e.clear();
        close();
    };
    cmbCName.on_change = [this] { cmbCNameChange(); };
    cmbCName.on_key_down = [this](forms::KeyEvent& e) {
        // Down leaves the search box for the grid, and Up on the grid's first row, record 0, comes
        // back with the text selected, so a search needs no mouse.
        if (e.key == forms::Key::Down) {
            e.clear();
            DBGrid1.set_focus();
        } else if (e.key == forms::Key::Enter) {
            e.clear();
            if (adoqCust.active() && !adoqCust.is_empty()) choose_current();
        }
    };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Enter) {
            e.clear();
            choose_current();
        } else if (e.key == forms::Key::Up && adoqCust.recno() <= 0) {
            e.clear();
            cmbCName.set_focus();
            cmbCName.select_all();
        }
    };
    DBGrid1.on_dbl_click = [this] { choose_current(); };
    // One flag serves all columns and is flipped before use. It starts as false, so the first
    // title click sorts ascending and the next one descending, even on another column.
    DBGrid1.on_title_click = [this](forms::GridColumn* column) {
        if (!column || !adoqCust.active()) return;
        m_ascending = !m_ascending;
        adoqCust.sort_by({ { column->field_name(), m_ascending } });
    };
    btnShowAll.on_click = [this] { btnShowAllClick(); };
    mnuShowAll.on_click = [this] { btnShowAllClick(); };
}

void TfrmCustGrid::FormShow()
{
    adoqCust.close();
    adoqCust.sql().clear();
    adoqCust.sql().add("select * from \"cust\" order by \"cname\"");
    adoqCust.open();
    // The text of the last search is still in the box; selecting it lets the first key typed
    // replace it.
    cmbCName.set_focus();
    cmbCName.select_all();
}

void TfrmCustGrid::cmbCNameChange()
{
    // An emptied box keeps the last filter; the text is matched as typed, wildcards and all,
    // whichever forms of yeh and kaf the keyboard gave.
    const std::string typed = cmbCName.text();
    if (typed.empty()) return;
    // The filter receives bare rows without field names, so the column's position is looked up
    // beforehand. It and the typed text are captured by value because the filter is still used
    // after this function returns.
    const int name = adoqCust.field("cname").index();
    adoqCust.set_filter([part = text::TypedText(typed), name](const std::vector<db::Value>& row) {
        return part.found_in(db::to_text(row[static_cast<std::size_t>(name)]));
    });
}

void TfrmCustGrid::btnShowAllClick()
{
    adoqCust.clear_filter();
}

void TfrmCustGrid::choose_current()
{
    if (!adoqCust.active() || adoqCust.is_empty()) return;
    if (intFormKind != receiver_side && intFormKind != payer_side) return;
    TfrmDP& dp = prog.frmDP;
    forms::ComboBox& names = intFormKind == receiver_side ? dp.cmbCNameRec : dp.cmbCNamePay;
    forms::ComboBox& codes = intFormKind == receiver_side ? dp.cmbCNoRec : dp.cmbCNoPay;
    // A counterparty the window has not listed yet chooses nothing there.
    names.set_item_index(names.items().index_of(adoqCust.field("cname").as_string()));
    codes.set_item_index(codes.items().index_of(adoqCust.field("c#").as_string()));
    set_modal_result(ui::ModalResult::Ok);
}

void TfrmCustGrid::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(760);
    DBGrid1.set_height(320);
    GroupBox1.set_arrangement(A::row({ A::fields({ { lblCName, cmbCName } }), btnShowAll }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1) }));
}
