/*
 * Shows the accounts of the detail editor's current level and hands the picked one back to that
 * editor. Showing the form loads the rows, typing a name narrows them with a filter, and choosing
 * a row loads its code into the editor and closes the dialog. One query feeds the grid, the
 * filter, the first and last buttons and the choice, so the handlers that move or read it first
 * check that it is open.
 */
#include "accounts/Subtafsil_Unit.h"

#include "accounts/ChartEditors.h"
#include "accounts/ChartTexts.h"
#include "accounts/PickLists.h"
#include "program/Program.h"
#include "accounts/tafsil_Unit.h"
#include "session/Horuf_Unit.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

TfrmSubtafsil::TfrmSubtafsil(Program& prog)
    : forms::Form(prog.services, "frmSubtafsil")
    , adoqSub(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 460, 480 });
    GroupBox1.set_caption(tx::subFilterBox);
    GroupBox1.set_bounds({ 10, 10, 440, 80 });
    Label1.set_caption(tx::subCodeLabel);
    Label2.set_caption(tx::subNameLabel);
    Label1.set_bounds({ 340, 20, 90, 21 });
    cmbTno.set_bounds({ 230, 20, 100, 24 });
    Label2.set_bounds({ 340, 50, 90, 21 });
    txtName.set_bounds({ 10, 50, 320, 24 });
    DBGrid1.set_bounds({ 10, 100, 440, 280 });
    pick_lists::set_up(*this, controls());
    DBGrid1.add_column("Have", tx::haveColT, 60);
    DBGrid1.add_column("T#", tx::codeCol, 80);
    DBGrid1.add_column("TName", tx::titleCol, 260);
    btnShowAll.set_caption(tx::showAll);
    btnShowAll.set_bounds({ 300, 390, 150, 30 });
    Panel1.set_bounds({ 10, 390, 280, 30 });
    rbFirst.set_caption(tx::firstT);
    rbLast.set_caption(tx::lastT);
    lay_out();
    wire_events();
}

pick_lists::Controls TfrmSubtafsil::controls()
{
    // Filled by position, so the order must match the members of pick_lists::Controls. The
    // constructor and wire_events both take their set from here, which keeps layout and wiring on
    // the same controls.
    return { txtName, DBGrid1, adoqSub, btnShowAll, mnuShowAll, PopupMenu1, btnCancel };
}

void TfrmSubtafsil::wire_events()
{
    on_show = [this] { FormShow(); };
    pick_lists::wire(*this, controls(), [this] { btnShowAllClick(); }, [this] { choose(); });
    txtName.on_change = [this] { txtNameChange(); };
    rbFirst.on_click = [this] {
        if (adoqSub.active()) adoqSub.first();
    };
    rbLast.on_click = [this] {
        if (adoqSub.active()) adoqSub.last();
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) {
        if (!adoqSub.active() || adoqSub.is_empty()) return;
        cmbTno.set_text(adoqSub.field("T#").as_string());
        // The box is filled without its change callback; otherwise txtNameChange would run and
        // narrow the list to the name just clicked.
        txtName.set_text(adoqSub.field("TName").as_string(), forms::AllowCallback::No);
    };
}

void TfrmSubtafsil::FormShow()
{
    btnShowAllClick();
    std::vector<std::string> codes;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection, "select \"T#\" from \"Tafsil\" where \"T#\" <> 0 order by \"T#\""))
        codes.push_back(r[0]);
    cmbTno.items().assign(std::move(codes));
    txtName.set_focus();
}

void TfrmSubtafsil::btnShowAllClick()
{
    // The name filter outlives a reload of the rows, so it is lifted first.
    if (adoqSub.active()) adoqSub.clear_filter();
    adoqSub.close();
    // Lines are added to the SQL one by one, so a second load without this clear would append
    // another select to the first.
    adoqSub.sql().clear();
    adoqSub.sql().add("select \"Have\", \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = :l and \"T#\" <> 0 order by \"T#\"");
    // The level is read from the editor at each load, so a reload follows the level the editor has
    // at that moment.
    adoqSub.param("l") = std::int64_t { prog.frmTafsil.level() };
    adoqSub.open();
}

void TfrmSubtafsil::txtNameChange()
{
    // An emptied box keeps the last filter, as in the pickers.
    const int name_column = 2;
    // The index counts from zero in the select of btnShowAllClick: Have is 0, T# is 1, TName is 2.
    // Reordering that select would make the filter test another column.
    pick_lists::filter(adoqSub, name_column, txtName.text());
}

void TfrmSubtafsil::choose()
{
    // Choosing in an empty list does nothing and leaves the dialog open.
    if (!adoqSub.active() || adoqSub.is_empty()) return;
    prog.frmTafsil.load_account(adoqSub.field("T#").as_string());
    close();
}

// The filter's two boxes beside their captions over the list.
void TfrmSubtafsil::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::fields({ { Label1, cmbTno }, { Label2, txtName } }));
    Panel1.set_arrangement(A::row({ rbFirst, rbLast, A::stretch() }));
    set_arrangement(pick_lists::arrangement(GroupBox1, DBGrid1, { Panel1 }, btnShowAll, btnCancel));
}
