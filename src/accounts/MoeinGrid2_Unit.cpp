/*
 * Shows the subsidiary accounts that have a matching general account and passes the chosen row's
 * two codes to the subsidiary editor. Each showing runs the query again and then applies whatever
 * title the box still holds, so the filter has to come after the rows are open. Keys, double click
 * and the cancel button are wired by the shared pick_lists helpers, and both kinds of choice end
 * in the same method.
 */
#include "accounts/MoeinGrid2_Unit.h"

#include "accounts/ChartTexts.h"
#include "accounts/PickLists.h"
#include "program/Program.h"
#include "accounts/moein_Unit.h"
#include "session/Horuf_Unit.h"

namespace tx = chart_texts;

TfrmMoeinGrid2::TfrmMoeinGrid2(Program& prog)
    : forms::Form(prog.services, "frmMoeinGrid2")
    , adoqList(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::moeinGridCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    Label1.set_caption(tx::listMName);
    pick_lists::set_up(*this, controls());
    DBGrid1.add_column("K#", tx::listKCode, 70);
    DBGrid1.add_column("KName", tx::listKName, 180);
    DBGrid1.add_column("M#", tx::listMCode, 70);
    DBGrid1.add_column("MName", tx::listMName, 180);
    btnShowall.set_caption(tx::showAll);
    lay_out();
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
    // Clicking a cell puts that row's title in the box and lets the change handler run, so the
    // list narrows to titles holding that text.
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
    // The inner join leaves out a subsidiary account whose K# has no row in Kol.
    adoqList.sql().add("from \"Moein\" join \"Kol\" on \"Kol\".\"K#\" = \"Moein\".\"K#\"");
    adoqList.sql().add("order by \"Moein\".\"K#\", \"Moein\".\"M#\"");
    adoqList.open();
    // The filter stays from one use to the next.
    cmbMnameChange();
    if (cmbMname.can_focus()) cmbMname.set_focus();
}

void TfrmMoeinGrid2::cmbMnameChange()
{
    // Zero-based place of MName in the select list of FormShow: K# is 0, KName 1, M# 2, MName 3.
    // Reordering that list means changing this number.
    const int name_column = 3;
    pick_lists::filter(adoqList, name_column, cmbMname.text());
}

void TfrmMoeinGrid2::btnShowallClick()
{
    // The box keeps its text, so the next showing filters by it again.
    if (adoqList.active()) adoqList.clear_filter();
}

void TfrmMoeinGrid2::choose()
{
    if (!adoqList.active() || adoqList.is_empty()) return;
    prog.frmMoein.load_from_list(adoqList.field("K#").as_string(), adoqList.field("M#").as_string());
    close();
}

// The search box over the list, Show all under it.
void TfrmMoeinGrid2::lay_out()
{
    // Wide enough for its four columns, a dozen rows at a time.
    DBGrid1.set_width(540);
    DBGrid1.set_height(380);
    set_arrangement(
        pick_lists::arrangement(forms::Arrangement::fields({ { Label1, cmbMname } }), DBGrid1, {}, btnShowall, btnCancel));
}
