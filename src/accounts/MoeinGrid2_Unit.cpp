#include "accounts/MoeinGrid2_Unit.h"

#include "accounts/ChartTexts.h"
#include "accounts/PickLists.h"
#include "session/Program.h"

namespace tx = chart_texts;

TfrmMoeinGrid2::TfrmMoeinGrid2(Program& prog)
    : forms::Form(prog.services, "frmMoeinGrid2")
    , adoqList(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::moeinGridCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 560, 460 });
    Label1.set_caption(tx::listMName);
    Label1.set_bounds({ 460, 16, 80, 21 });
    cmbMname.set_bounds({ 200, 16, 250, 24 });
    DBGrid1.set_bounds({ 10, 50, 540, 320 });
    pick_lists::set_up(*this, controls());
    DBGrid1.add_column("K#", tx::listKCode, 70);
    DBGrid1.add_column("KName", tx::listKName, 180);
    DBGrid1.add_column("M#", tx::listMCode, 70);
    DBGrid1.add_column("MName", tx::listMName, 180);
    btnShowall.set_caption(tx::showAll);
    btnShowall.set_bounds({ 400, 385, 150, 30 });
    wire_events();
}

pick_lists::Controls TfrmMoeinGrid2::controls()
{
    return { cmbMname, DBGrid1, adoqList, btnShowall, mnuShowAll, PopupMenu1, btnCancel };
}

void TfrmMoeinGrid2::wire_events()
{
    on_show = [this] { FormShow(); };
    pick_lists::wire(*this, controls(), [this] { btnShowallClick(); }, [this] { choose(); });
    cmbMname.on_change = [this] { cmbMnameChange(); };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) {
        if (!adoqList.active() || adoqList.is_empty()) return;
        cmbMname.set_text(adoqList.field("MName").as_string(), forms::AllowCallback::Yes);
    };
}

void TfrmMoeinGrid2::FormShow()
{
    adoqList.close();
    adoqList.sql().clear();
    adoqList.sql().add("select \"Moein\".\"K#\", \"Kol\".\"KName\", \"Moein\".\"M#\", \"Moein\".\"MName\"");
    adoqList.sql().add("from \"Moein\" join \"Kol\" on \"Kol\".\"K#\" = \"Moein\".\"K#\"");
    adoqList.sql().add("order by \"Moein\".\"K#\", \"Moein\".\"M#\"");
    adoqList.open();
    // The filter stays from one use to the next.
    cmbMnameChange();
    if (cmbMname.can_focus()) cmbMname.set_focus();
}

void TfrmMoeinGrid2::cmbMnameChange()
{
    const int name_column = 3;
    pick_lists::filter(adoqList, name_column, cmbMname.text());
}

void TfrmMoeinGrid2::btnShowallClick()
{
    if (adoqList.active()) adoqList.clear_filter();
}

void TfrmMoeinGrid2::choose()
{
    if (!adoqList.active() || adoqList.is_empty()) return;
    prog.frmMoein.load_from_list(adoqList.field("K#").as_string(), adoqList.field("M#").as_string());
    close();
}
