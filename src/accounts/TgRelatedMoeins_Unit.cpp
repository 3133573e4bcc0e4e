/*
 * Lists the subsidiary accounts linked to one group through the "mgr" table, and prints the same
 * list. The caller sets tgid and tgname, may call load() to learn whether there is anything to
 * show, and then shows the form, which loads again. The print does not reuse the grid's rows: it
 * runs its own select in the report form's query.
 */
#include "accounts/TgRelatedMoeins_Unit.h"

#include "accounts/ChartEditors.h"
#include "accounts/ChartTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

TfrmTgRelatedMoeins::TfrmTgRelatedMoeins(Program& prog)
    : forms::Form(prog.services, "frmTgRelatedMoeins")
    , adoqList(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblCaption.set_caption(tx::relMoeinLabel);
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqList);
    DBGrid1.add_column("K#", tx::kolCodeC, 70);
    DBGrid1.add_column("KName", tx::kolNameC, 150);
    DBGrid1.add_column("M#", tx::moeinCodeC, 70);
    DBGrid1.add_column("MName", tx::moeinNameC, 150);
    DBGrid1.add_column("Have", tx::haveC, 60);
    btnPrint.set_caption(tx::print);
    btnCancel.set_visible(false);
    btnCancel.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmTgRelatedMoeins::wire_events()
{
    on_show = [this] { FormShow(); };
    btnPrint.on_click = [this] { btnPrintClick(); };
    btnCancel.on_click = [this] { close(); };
    DBGrid1.on_key_down = [](forms::KeyEvent& e) {
        // Clearing the event keeps Ctrl+Delete from reaching the grid, so the key cannot delete a
        // row from this list.
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

bool TfrmTgRelatedMoeins::load()
{
    // The query is closed and its text emptied first, as the form can be loaded repeatedly, for a
    // different group each time.
    adoqList.close();
    adoqList.sql().clear();
    adoqList.sql().add("select \"Moein\".\"M#\", \"Moein\".\"MName\", \"Moein\".\"K#\", \"Moein\".\"Have\", \"Moein\".\"scope\",");
    adoqList.sql().add("  \"Moein\".\"active\", \"Moein\".\"expire\", \"Kol\".\"KName\"");
    // A subsidiary code is matched together with its general code, since it is the pair that
    // identifies the account here. With M# alone, account 1 under general account 10 would also
    // match account 1 under 20.
    adoqList.sql().add("from \"Moein\" join \"mgr\" on \"mgr\".\"K#\" = \"Moein\".\"K#\" and \"mgr\".\"M#\" = \"Moein\".\"M#\"");
    adoqList.sql().add("  join \"Kol\" on \"Kol\".\"K#\" = \"Moein\".\"K#\"");
    adoqList.sql().add("where \"mgr\".\"id\" = :id order by \"Moein\".\"K#\", \"Moein\".\"M#\"");
    adoqList.param("id") = ce::lookup_code(tgid);
    adoqList.open();
    return !adoqList.is_empty();
}

void TfrmTgRelatedMoeins::FormShow()
{
    // The result is not needed here: an empty list is simply shown empty. Loading again picks up
    // the current tgid even if the caller did not call load().
    load();
    lblGroup.set_caption(tgname);
}

void TfrmTgRelatedMoeins::btnPrintClick()
{
    // This query belongs to the report form and may still hold an earlier report's text and rows,
    // hence the close and clear before it is filled.
    db::Query& q = prog.frmReport.adoqTemp;
    q.close();
    q.sql().clear();
    q.sql().add("select \"Moein\".\"M#\", \"Moein\".\"MName\", \"Moein\".\"Have\", \"Kol\".\"KName\", \"Moein\".\"K#\",");
    // Each printed row carries the group's code and title, which the grid's select lacks because
    // the form shows the title in a label.
    q.sql().add("  \"tg\".\"id\" as \"tgid\", \"tg\".\"tgname\"");
    q.sql().add("from \"Moein\" join \"mgr\" on \"mgr\".\"K#\" = \"Moein\".\"K#\" and \"mgr\".\"M#\" = \"Moein\".\"M#\"");
    q.sql().add("  join \"Kol\" on \"Kol\".\"K#\" = \"Moein\".\"K#\" join \"tg\" on \"tg\".\"id\" = \"mgr\".\"id\"");
    q.sql().add("where \"mgr\".\"id\" = :id order by \"Moein\".\"K#\", \"Moein\".\"M#\"");
    q.param("id") = ce::lookup_code(tgid);
    // The rows must be open before run_report is called, because only the report's name and texts
    // are passed to it.
    q.open();
    prog.frmReport.run_report({ "mgr",
                                { { "title", prog.frmMain.RepTitle },
                                  { "repDate", prog.frmMain.MiladyToShamsi(date_value(services().now())) },
                                  { "repname", tx::repMgr } },
                                false, true, nullptr, {} });
}

// The caption with the group's title beside it over the list, the print button under it.
void TfrmTgRelatedMoeins::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for its five columns.
    DBGrid1.set_width(540);
    set_arrangement(A::column({
        A::row({ lblCaption, lblGroup, A::stretch() }),
        A::fill(DBGrid1),
        A::buttons({ btnPrint, btnCancel }),
    }));
}
