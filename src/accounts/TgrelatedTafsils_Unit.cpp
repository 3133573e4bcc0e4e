/*
 * Lists the active accounts that belong to one group, at level 1 or level 2, and prints them. The
 * caller sets the group and the level before load(), and showing the form loads again and reveals
 * the caption, grid and button of that level. Both grids draw on the same query, so only the one
 * whose columns fit the loaded rows may be visible. The prints run their own selects in the report
 * form's query.
 */
#include "accounts/TgrelatedTafsils_Unit.h"

#include "accounts/ChartEditors.h"
#include "accounts/ChartTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

TfrmTgrelatedTafsils::TfrmTgrelatedTafsils(Program& prog)
    : forms::Form(prog.services, "frmTgrelatedTafsils")
    , adoqList(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 460, 440 });
    lblCaption1.set_caption(tx::relTafsilLabel);
    lblCaption2.set_caption(tx::relRizLabel);
    lblCaption1.set_bounds({ 230, 10, 210, 21 });
    lblCaption2.set_bounds({ 230, 10, 210, 21 });
    lblGroup.set_bounds({ 20, 10, 200, 21 });
    // The two grids share place, query and key handling; they differ only in their columns.
    for (forms::DBGrid* g : { &DBGrid1, &DBGrid2 }) {
        g->set_bounds({ 10, 40, 440, 310 });
        g->set_read_only(true);
        g->set_data_source(&adoqList);
        g->on_key_down = [](forms::KeyEvent& e) {
            // Swallows Ctrl+Delete so that the grid cannot use it to delete a row.
            if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
        };
    }
    DBGrid1.add_column("Have", tx::haveT, 60);
    DBGrid1.add_column("T#", tx::codeCol, 80);
    DBGrid1.add_column("TName", tx::titleCol, 260);
    // No "Have" column here, because the level-2 select does not fetch it.
    DBGrid2.add_column("T#", tx::rizCode, 100);
    DBGrid2.add_column("TName", tx::rizName, 280);
    btnPrint1.set_caption(tx::print1);
    btnPrint2.set_caption(tx::print);
    btnPrint1.set_bounds({ 340, 370, 100, 30 });
    btnPrint2.set_bounds({ 340, 370, 100, 30 });
    btnCancel.set_visible(false);
    btnCancel.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmTgrelatedTafsils::wire_events()
{
    on_show = [this] { FormShow(); };
    btnPrint1.on_click = [this] { btnPrint1Click(); };
    btnPrint2.on_click = [this] { btnPrint2Click(); };
    btnCancel.on_click = [this] { close(); };
}

bool TfrmTgrelatedTafsils::load()
{
    // Any text but "2" counts as level 1, an empty one included. FormShow makes the same test; if
    // the two differed, the visible grid would not match the rows.
    const bool first = level != "2";
    adoqList.close();
    adoqList.sql().clear();
    adoqList.sql().add(first ? "select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\""
                             : "select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\"");
    // Code and level are matched together, so that a level-1 relation of code 5 does not bring in
    // a level-2 account that also has code 5.
    adoqList.sql().add("from \"Tafsil\" join \"tgr\" on \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\"");
    adoqList.sql().add("where \"tgr\".\"id\" = :id and \"Tafsil\".\"tl\" = :l and \"Tafsil\".\"active\" = 1");
    // Grouping shows an account once even if it has several relation rows for the group. The
    // grouped columns repeat the select list, so a column added to one must be added to the other.
    adoqList.sql().add(first ? "group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\""
                             : "group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\"");
    adoqList.sql().add("order by \"Tafsil\".\"T#\"");
    adoqList.param("id") = ce::lookup_code(tgid);
    // The level is bound as a number: "2" gives 2, anything else gives 1.
    adoqList.param("l") = std::int64_t { first ? 1 : 2 };
    adoqList.open();
    return !adoqList.is_empty();
}

void TfrmTgrelatedTafsils::FormShow()
{
    const bool first = level != "2";
    // Loaded again with the group and level now set, so the rows agree with the controls switched
    // below.
    load();
    lblGroup.set_caption(tgname);
    lblCaption1.set_visible(first);
    DBGrid1.set_visible(first);
    btnPrint1.set_visible(first);
    lblCaption2.set_visible(!first);
    DBGrid2.set_visible(!first);
    btnPrint2.set_visible(!first);
}

// The level is fixed at 1 in the SQL, since this button is visible only for that level. The
// group's code and title join the select, and therefore the grouping as well.
void TfrmTgrelatedTafsils::btnPrint1Click()
{
    db::Query& q = prog.frmReport.adoqTemp;
    q.close();
    q.sql().clear();
    q.sql().add("select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\", \"tg\".\"id\" as \"tgid\", \"tg\".\"tgname\"");
    q.sql().add("from \"Tafsil\" join \"tgr\" on \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\"");
    q.sql().add("  join \"tg\" on \"tg\".\"id\" = \"tgr\".\"id\"");
    q.sql().add("where \"tgr\".\"id\" = :id and \"Tafsil\".\"tl\" = 1 and \"Tafsil\".\"active\" = 1");
    q.sql().add("group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\", \"tg\".\"id\", \"tg\".\"tgname\"");
    q.sql().add("order by \"Tafsil\".\"T#\"");
    // The print is limited to the group on show, as the grid is.
    q.param("id") = ce::lookup_code(tgid);
    q.open();
    prog.frmReport.run_report({ "tgr",
                                { { "title", prog.frmMain.RepTitle },
                                  { "repDate", prog.frmMain.MiladyToShamsi(date_value(services().now())) },
                                  { "repname", tx::repTgr } },
                                false, true, nullptr, {} });
}

void TfrmTgrelatedTafsils::btnPrint2Click()
{
    // The level-2 print lists the members of every group, not only of this one.
    db::Query& q = prog.frmReport.adoqTemp;
    // The query is shared with other reports, so its earlier rows and text are dropped first.
    q.close();
    q.sql().clear();
    q.sql().add("select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"tg\".\"id\" as \"tgid\", \"tg\".\"tgname\"");
    q.sql().add("from \"Tafsil\" join \"tgr\" on \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\"");
    q.sql().add("  join \"tg\" on \"tg\".\"id\" = \"tgr\".\"id\"");
    q.sql().add("where \"Tafsil\".\"tl\" = 2 and \"Tafsil\".\"active\" = 1");
    q.sql().add("group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"tg\".\"id\", \"tg\".\"tgname\"");
    // With several groups in one print, the order starts with the group, which keeps each group's
    // members together and sorts them by code within it. An account in two groups appears once
    // under each.
    q.sql().add("order by \"tg\".\"id\", \"Tafsil\".\"T#\"");
    q.open();
    // A report of its own, "rtgr", while the level-1 print uses "tgr"; the rows must already be
    // open at this point.
    prog.frmReport.run_report({ "rtgr",
                                { { "title", prog.frmMain.RepTitle },
                                  { "repDate", prog.frmMain.MiladyToShamsi(date_value(services().now())) },
                                  { "repname", tx::repRtgr } },
                                false, true, nullptr, {} });
}

// The caption of the level shown beside the group's title, its list and its print button;
// the other level's stay hidden and take no room.
void TfrmTgrelatedTafsils::lay_out()
{
    using A = forms::Arrangement;
    // Both levels' controls are placed together, and FormShow's visibility switches decide which
    // of them appear.
    set_arrangement(A::column({
        A::row({ lblCaption1, lblCaption2, lblGroup, A::stretch() }),
        A::fill(DBGrid1),
        A::fill(DBGrid2),
        A::buttons({ btnPrint1, btnPrint2, btnCancel }),
    }));
}
