/*
 * Runs reports through the shared report window and checks what it shows, prints, refuses and
 * hides again. A test first fills the window's query, then starts a run with a layout name and
 * parameters, and reads the viewer's document or the buttons. The order matters, because a run
 * takes its rows from the query as it stands at that moment. Two further tests check the
 * parameters declared by the layout files and the window that chooses the report heading.
 */
#include "book_fixture.h"
#include "platform/report/report_error.h"
#include "reports/ReportTexts.h"
#include "reports/RepTitle_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace reports_test;

class ReportHost : public BookTest {
protected:
    // Replaces the query that the next run reads. The old text is cleared first because add
    // appends a line, and the query is left open for the run.
    void fill(const std::string& sql)
    {
        auto& q = prog->frmReport.adoqTemp;
        q.close();
        q.sql().clear();
        q.sql().add(sql);
        q.open();
    }
};

TEST_F(ReportHost, ModalRunWithNoRowsShowsHeadingsAndClosingHidesTheDrillButtons)
{
    TfrmReport& host = prog->frmReport;
    // The condition is never true, so the query delivers the columns the layout needs but no rows.
    fill("select \"K#\", \"KName\", \"K#\" as \"M#\", \"KName\" as \"MName\", '' as \"Have\", 1 as \"tgid\", 'g' as \"tgname\""
         " from \"Kol\" where 1 = 0");
    // Shows that the handler ran at all; without it the checks inside could be skipped unnoticed.
    bool seen = false;
    services.on_modal("frmReport", [&](forms::Form&) {
        seen = true;
        EXPECT_TRUE(host.btnMoeinTaraz.visible());
        EXPECT_EQ(host.Viewer.document().pages[0].header[1].text, "groups");
        return ui::ModalResult::Cancel;
    });
    // The run is modal, so the call returns after the handler has closed the window and the checks
    // below see it hidden.
    host.run_report({ "mgr", { { "title", "T" }, { "repDate", "05/01/01" }, { "repname", "groups" } }, true, true, nullptr, {} });
    EXPECT_TRUE(seen);
    EXPECT_FALSE(host.visible());
    for (auto* b : { &host.btnMoeinTaraz, &host.btnTafsilTaraz, &host.btnRizTafsilTaraz, &host.btnMoeinDaftar,
                     &host.btnTafsilDaftar, &host.btnRizTafsilDaftar })
        EXPECT_FALSE(b->visible()) << b->name();
    // Opening a voucher is not tied to a drill run, so this button stays.
    EXPECT_TRUE(host.btnViewSanad.visible());
}

TEST_F(ReportHost, FailuresStopBeforeTheHostShows)
{
    TfrmReport& host = prog->frmReport;
    // The query itself is valid. Its single column fits no layout, which the third case needs.
    fill("select 1 as \"x\"");
    struct Case {
        const char* what;
        TfrmReport::Run run;
    };
    // The cases fail at different stages: finding the layout file, setting a parameter, and
    // matching the columns of the rows.
    const std::vector<Case> cases = {
        { "missing layout", { "NoSuch", {}, false, false, nullptr, {} } },
        { "undeclared parameter", { "tgr", { { "nope", "1" } }, false, false, nullptr, {} } },
        { "rows without the layout's columns", { "tgr", {}, false, false, nullptr, {} } },
    };
    for (const auto& c : cases) {
        EXPECT_THROW(host.run_report(c.run), report::ReportError) << c.what;
        EXPECT_FALSE(host.visible()) << c.what;
    }
}

TEST_F(ReportHost, PrintsOnCtrlPAndOpensAVoucherWhenAsked)
{
    TfrmReport& host = prog->frmReport;
    fill("select 1 as \"T#\", 'a' as \"TName\", 1 as \"tgid\", 'g' as \"tgname\"");
    host.run_report({ "rtgr", { { "title", "T" } }, false, false, nullptr, {} });
    int printed = 0;
    host.Viewer.on_print = [&](const report::Pages&) { ++printed; };
    // The middle flag is Ctrl. The callback counts the print requests.
    host.press(forms::Key::P, forms::Shift { false, true, false });
    EXPECT_EQ(printed, 1);

    // One detail level: the sub-detail trial balance button stays hidden on show.
    host.close();
    prog->frmMain.intLevels = 1;
    // A declared parameter may be left out, as the title is here; an undeclared one makes the run
    // throw.
    host.run_report({ "rtgr", {}, true, false, nullptr, {} });
    EXPECT_FALSE(host.btnRizTafsilTaraz.visible());
    EXPECT_TRUE(host.btnTafsilTaraz.visible());
    EXPECT_EQ(host.Viewer.width(), services.screen_size().first - 10);
    EXPECT_EQ(host.Viewer.height(), services.screen_size().second - 60);

    // An empty answer changes nothing.
    prog->frmMain.N6.set_visible(true);
    services.answer_input(std::string());
    host.btnViewSanad.user_click();
    EXPECT_FALSE(prog->frmSanad.visible());
    EXPECT_EQ(services.dialogs().back().caption, report_texts::kAskSanadCaption);
    EXPECT_EQ(services.dialogs().back().prompt, report_texts::kAskSanadPrompt);
}

TEST_F(ReportHost, EveryShippedLayoutOpensAndDeclaresItsParameters)
{
    // The lists are compared whole, so a parameter that is added, missing or in another order
    // fails.
    const std::vector<std::pair<std::string, std::vector<std::string>>> layouts = {
        { "KolS", { "title", "Date", "S1", "S2", "year" } },
        { "KolD", { "title", "Date", "Date1", "Date2", "year" } },
        { "MoinS", { "title", "Name1", "kc", "Date", "S1", "S2", "year" } },
        { "MoinD", { "title", "Name1", "kc", "Date", "Date1", "Date2", "year" } },
        { "Daftko", { "title", "Date", "S1", "S2", "year" } },
        { "mgr", { "title", "repDate", "repname" } },
        { "tgr", { "title", "repDate", "repname" } },
        { "rtgr", { "title", "repDate", "repname" } },
        { "filter", { "titel" } },
    };
    for (const auto& [name, params] : layouts) {
        const auto rep = prog->frmReport.Application.OpenReport(prog->frmReport.report_path(name));
        EXPECT_EQ(rep->definition().parameters, params) << name;
    }
}

TEST_F(ReportHost, TheReportHeadingTakesTheChosenPresetOnEveryWayOfClosing)
{
    prog->frmMain.myIniFile.write_string(TfrmRepTitle::kPresetSection, "1", "First Firm");
    prog->frmMain.myIniFile.write_string(TfrmRepTitle::kPresetSection, "2", "Second Firm");
    TfrmRepTitle& w = prog->frmRepTitle;

    services.close_modal_with("frmRepTitle", ui::ModalResult::Cancel);
    w.show_modal();
    EXPECT_EQ(prog->frmMain.RepTitle, "Velmoran Test Firm");   // nothing chosen, nothing changes
    // An ASSERT, because the steps below index the presets and would read past the end if one were
    // missing.
    ASSERT_EQ(w.presets.size(), 2u);

    // The handler returns None, so the window is closed by the Escape key pressed inside it. The
    // preset clicked before must still take effect.
    services.on_modal("frmRepTitle", [&](forms::Form&) {
        w.presets[1]->user_click();
        w.press(forms::Key::Escape);
        return ui::ModalResult::None;
    });
    w.show_modal();
    EXPECT_EQ(prog->frmMain.RepTitle, "Second Firm");

    services.on_modal("frmRepTitle", [&](forms::Form&) {
        // A double click both chooses the preset and closes the window, with no further key.
        w.presets[0]->user_dbl_click();
        return ui::ModalResult::None;
    });
    w.show_modal();
    EXPECT_EQ(prog->frmMain.RepTitle, "First Firm");
    EXPECT_FALSE(w.visible());
}

// The host's query is read and refilled by the windows after a run; the report on show
// lays its pages out from the rows of its own run, however late they are built.
TEST_F(ReportHost, TheShownReportKeepsTheRowsOfItsRunWhenTheHostQueryChanges)
{
    TfrmReport& host = prog->frmReport;
    fill("select 1 as \"T#\", 'first' as \"TName\", 1 as \"tgid\", 'g' as \"tgname\""
         " union all select 2, 'second', 1, 'g'");
    host.run_report({ "rtgr", { { "title", "T" } }, false, false, nullptr, {} });
    auto& q = host.adoqTemp;
    // Two disturbances after the run: a filter that would leave row 2 alone, then new rows in the
    // same query.
    q.set_filter([](const std::vector<db::Value>& row) { return db::to_int64(row[0]) == 2; });
    fill("select 9 as \"T#\", 'other' as \"TName\", 1 as \"tgid\", 'g' as \"tgname\"");

    // The document is first asked for here, after both changes, so pages built late from the live
    // query would show 9 and other. Rows that are not details, such as group lines, are skipped.
    std::vector<std::vector<std::string>> details;
    for (const auto& row : host.Viewer.document().pages.at(0).rows)
        if (row.kind == report::RowKind::Detail)
            details.push_back(row.cells);
    EXPECT_EQ(details, (std::vector<std::vector<std::string>> { { "1", "first" }, { "2", "second" } }));
}

}  // namespace
