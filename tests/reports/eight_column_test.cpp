// The eight-column trial balances of every level over a small book whose current year
// opens with an opening voucher; every figure below is worked out by hand.
#include "book_fixture.h"
#include "platform/db/postgres_session.h"
#include "reports/BalanceTexts.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "reports/TKol8_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Year 05: voucher 1 is the opening voucher; detail 10 and 11 of level 1, 20 of level 2;
// the lines of 3111, 4111 and 5111/2 carry no detail account (code 0). Year 04 never counts.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/01", State::Permanent, { { 1111, 1, 1000, 0, "open", 10 }, { 3111, 1, 0, 1000, "open" } } },
    { 2, "05", "05/02/10", State::Temporary, { { 1111, 1, 300, 0, "cash", 10, 20 }, { 4111, 1, 0, 300, "sale" } } },
    { 3, "05", "05/03/01", State::Permanent, { { 5111, 2, 200, 0, "rent" }, { 1111, 1, 0, 200, "paid", 11 } } },
    { 4, "05", "05/04/01", State::Incomplete, { { 1111, 1, 999, 0, "draft" }, { 3111, 1, 0, 999, "draft" } } },
    { 5, "05", "05/07/20", State::Permanent, { { 5111, 1, 80, 0, "wage", 11, 20 }, { 1111, 1, 0, 80, "paid", 10 } } },
    { 1, "04", "04/12/01", State::Permanent, { { 1111, 1, 7777, 0, "old" }, { 3111, 1, 0, 7777, "old" } } },
};

// Puts the book above in place and holds the helpers for driving a balance window and reading its
// rows. A test opens a window with in_window, runs a report from inside the script, and then
// checks the rows with printed and balanced.
class EightColumn : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        // The vouchers are entered with kind 0, so the opening voucher gets its kind 2 here. The
        // year is part of the condition because voucher 1 exists in year 04 as well.
        for (const char* sql : {
                 "update \"hs\" set \"skind\" = 2 where \"s#\" = 1 and \"syear\" = '05'",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'دارد', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Reza', 'ندارد', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'Branch A', '', 2, 1)",
             })
            test_support::exec(prog->dmHoruf.ADOConnection, sql);
        // Registered once for every report a test runs. The report closes at once, and its bound
        // rows are read afterwards.
        services.on_modal("frmReport", [](forms::Form&) { return ui::ModalResult::Cancel; }, true);
    }

    // The first columns (codes) and the four sums of every printed row.
    Rows printed(int codes)
    {
        Rows out;
        const auto rows = bound_rows(*prog);
        for (const auto& r : rows) {
            // Takes the leading cells and the last four and drops what lies between, so names
            // after the codes do not matter. With codes 1 a row becomes 1111, 1000, 0, 300, 280;
            // with codes 0 the four sums alone remain. A row needs at least four cells and at
            // least as many as codes.
            std::vector<std::string> cells(r.begin(), r.begin() + codes);
            cells.insert(cells.end(), r.end() - 4, r.end());
            out.push_back(cells);
        }
        return out;
    }

    // Each of the four sums over the rows: the opening and the turnover must each balance.
    void balanced()
    {
        // In order: opening debit, opening credit, turnover debit, turnover credit. Over the whole
        // book they come to 1000, 1000, 580 and 580.
        std::int64_t s[4] = {};
        for (const auto& r : bound_rows(*prog))
            for (int i = 0; i < 4; ++i)
                s[i] += std::stoll(r.at(r.size() - 4 + static_cast<std::size_t>(i)));
        EXPECT_EQ(s[0], s[1]);
        EXPECT_EQ(s[2], s[3]);
    }

    void no_errors()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the steps after
        // the call still run.
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    void enter_in(forms::Edit& box, const std::string& text)
    {
        // The key goes to the form and not to the box, so the box must have the focus before Enter
        // is pressed.
        box.set_focus();
        box.set_text(text);
        box.owner().press(forms::Key::Enter);
    }

    // Opens the window by its menu item and runs the script in it while it is modal.
    void in_window(forms::MenuItem& item, const char* form, std::function<void()> script, bool clean = true)
    {
        // The script is copied into the handler and runs inside the click below. Variables it
        // captures by reference must therefore live until that click returns, and the Cancel it
        // ends with closes the window.
        services.on_modal(form, [script](forms::Form&) {
            script();
            return ui::ModalResult::Cancel;
        });
        item.click();
        // A script that provokes an error passes false and deals with the error itself.
        if (clean)
            no_errors();
    }
};

TEST_F(EightColumn, GeneralLevelSplitsTheOpeningVoucherFromTheTurnover)
{
    TfrmTkol8& w = prog->frmTkol8;
    struct Case {
        const char* what;
        std::function<void()> set;
        Rows want;   // K#, opening debit and credit, turnover debit and credit
    };
    // For account 1111, voucher 1 gives the opening debit of 1000, voucher 2 the turnover debit of
    // 300, and vouchers 3 and 5 the credit of 200 + 80 = 280. Permanent only leaves out voucher 2,
    // which takes away that 300 and the whole row of 4111. Starting at voucher 2 or at the second
    // month leaves out voucher 1, so the opening columns fall to 0 and 3111 disappears.
    const std::vector<Case> cases = {
        { "all accounts, both states (the incomplete voucher and year 04 left out)", [&] { w.chkAll.user_click(); },
          { { "1111", "1000", "0", "300", "280" }, { "3111", "0", "1000", "0", "0" }, { "4111", "0", "0", "0", "300" },
            { "5111", "0", "0", "280", "0" } } },
        { "general accounts 1111 to 3111", [&] { enter_in(w.cmbKnoF, "1111"); enter_in(w.cmbKnoU, "3111"); },
          { { "1111", "1000", "0", "300", "280" }, { "3111", "0", "1000", "0", "0" } } },
        { "permanent only", [&] { w.chkAll.user_click(); w.rbFix.set_checked(true); },
          { { "1111", "1000", "0", "0", "280" }, { "3111", "0", "1000", "0", "0" }, { "5111", "0", "0", "280", "0" } } },
        { "vouchers 2 to 5: the opening voucher is out of range",
          [&] { w.chkAll.user_click(); w.txtSF.set_text("2"); },
          { { "1111", "0", "0", "300", "280" }, { "4111", "0", "0", "0", "300" }, { "5111", "0", "0", "280", "0" } } },
        { "by date, from the second month",
          [&] { w.chkAll.user_click(); w.TabControl1.choose_page(w.TabSheet2); w.txtDF.set_text("05/02/01"); w.txtDU.set_text("05/12/29"); },
          { { "1111", "0", "0", "300", "280" }, { "4111", "0", "0", "0", "300" }, { "5111", "0", "0", "280", "0" } } },
    };
    in_window(prog->frmMain.N36, "frmTkol8", [&] {
        // The upper bound is offered as 5, the highest voucher number of year 05.
        EXPECT_EQ(w.txtSU.text(), "5");
        EXPECT_EQ(w.cmbKnoF.items().count(), w.cmbKnameF.items().count());
        for (const auto& c : cases) {
            // The cases share one open window, so each begins on the voucher number page with the
            // all-accounts box cleared. A click toggles the box, hence the test before it.
            w.TabControl1.choose_page(w.TabSheet1);
            if (w.chkAll.checked())
                w.chkAll.user_click();
            c.set();
            w.btnShow.user_click();
            no_errors();
            EXPECT_EQ(printed(1), c.want) << c.what;
            // Debits equal credits only when every account is listed: 1111 to 3111 alone has a
            // turnover of 300 against 280.
            if (w.chkAll.checked())
                balanced();
            // After a run the range and the state are back, the date boxes kept.
            EXPECT_EQ(w.txtSF.text(), "1") << c.what;
            EXPECT_TRUE(w.rbBoth.checked()) << c.what;
            EXPECT_TRUE(w.btnShow.enabled()) << c.what;
        }
        EXPECT_EQ(w.txtDF.text(), "05/02/01");
        EXPECT_EQ(prog->frmReport.IRep->name(), "Kol8");
        // The last case ran by date, so the lower bound handed to the report is a date and not a
        // voucher number.
        EXPECT_EQ(prog->frmReport.IRep->parameter("S1"), "05/02/01");
        EXPECT_EQ(prog->frmReport.IRep->parameter("fild"), report_texts::kLedgerTabDate);
        EXPECT_EQ(prog->frmReport.IRep->parameter("year"), "05");
    });
}

// With no voucher of the opening kind, the 1000 of voucher 1 moves into the turnover: 1111 shows
// 1000 + 300 = 1300 in debit and 3111 shows 1000 in credit.
TEST_F(EightColumn, WithoutAnOpeningVoucherEveryVoucherIsTurnover)
{
    test_support::exec(prog->dmHoruf.ADOConnection, "update \"hs\" set \"skind\" = 0");
    TfrmTkol8& w = prog->frmTkol8;
    in_window(prog->frmMain.N36, "frmTkol8", [&] {
        w.chkAll.user_click();
        w.btnShow.user_click();
        EXPECT_EQ(printed(1), (Rows { { "1111", "0", "0", "1300", "280" }, { "3111", "0", "0", "0", "1000" },
                                      { "4111", "0", "0", "0", "300" }, { "5111", "0", "0", "280", "0" } }));
    });
}

TEST_F(EightColumn, AVoucherWithoutAKindIsTurnoverBesideTheOpeningVoucher)
{
    // A header whose kind was never set is no opening voucher: it must not drop out.
    test_support::exec(prog->dmHoruf.ADOConnection, "update \"hs\" set \"skind\" = null where \"s#\" = 2");
    TfrmTkol8& w = prog->frmTkol8;
    in_window(prog->frmMain.N36, "frmTkol8", [&] {
        w.chkAll.user_click();
        w.btnShow.user_click();
        // In SQL a comparison with null is neither true nor false, so a bare test for "not 2"
        // would lose voucher 2. The row of 4111 would then vanish and the 300 in debit of 1111
        // would become 0.
        EXPECT_EQ(printed(1), (Rows { { "1111", "1000", "0", "300", "280" }, { "3111", "0", "1000", "0", "0" },
                                      { "4111", "0", "0", "0", "300" }, { "5111", "0", "0", "280", "0" } }));
        balanced();
    });
}

// Lines still being typed have no header: they are neither opening nor turnover.
TEST_F(EightColumn, LinesWithoutAHeaderAreNeitherOpeningNorTurnover)
{
    test_support::exec(prog->dmHoruf.ADOConnection,
                       "insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\")"
                       " values (9001, '05', 1, 1111, 1, 'typing', 555, 0), (9001, '05', 2, 4111, 1, 'typing', 0, 555)");
    TfrmTkol8& w = prog->frmTkol8;
    in_window(prog->frmMain.N36, "frmTkol8", [&] {
        w.chkAll.user_click();
        // The range is widened past 9001 so that the voucher number does not keep the typed lines
        // out; the absent header has to. Counted as turnover, they would raise the 300 of 1111 and
        // of 4111 to 855.
        w.txtSU.set_text("9999");
        w.btnShow.user_click();
        EXPECT_EQ(printed(1), (Rows { { "1111", "1000", "0", "300", "280" }, { "3111", "0", "1000", "0", "0" },
                                      { "4111", "0", "0", "0", "300" }, { "5111", "0", "0", "280", "0" } }));
    });
}

// The login window still on screen beneath the report (as the benchmarks run it) is
// activated again each time the report closes, and its check steps into the master
// database and back: the session must go back to the connection it left.
TEST_F(EightColumn, OnTheServerAReportRunOpensNoNewConnection)
{
    if (!test_support::engine_is_server())
        GTEST_SKIP() << "connections are counted on the server";
    // The run depends on the login window being on screen, since closing the report has to
    // activate it again.
    ASSERT_TRUE(prog->frmPass.visible());
    TfrmTkol8& w = prog->frmTkol8;
    w.txtSF.set_text("1");
    w.txtSU.set_text("5");
    w.chkAll.set_checked(true);
    // A first run before the count starts, so that connections opened once on first use are not
    // charged to the runs measured below.
    w.btnShow.click();
    const auto before = db::PostgresSession::connections_made();
    // The second run starts after the first report has closed, so it also shows whether the
    // session came back to a connection it already had.
    for (int run = 0; run < 2; ++run) {
        w.btnShow.click();
        no_errors();
        EXPECT_EQ(printed(1), (Rows { { "1111", "1000", "0", "300", "280" }, { "3111", "0", "1000", "0", "0" },
                                      { "4111", "0", "0", "0", "300" }, { "5111", "0", "0", "280", "0" } }));
    }
    EXPECT_EQ(db::PostgresSession::connections_made() - before, 0);
}

TEST_F(EightColumn, SubsidiaryLevelNamesBothAccountsInCodeOrder)
{
    TfrmTkol8& w = prog->frmTkol8;
    in_window(prog->frmMain.N37, "frmTkol8", [&] {
        // The same form serves the general and the subsidiary level; the menu item decides which
        // run button is visible.
        ASSERT_TRUE(w.btnMoeinShow.visible());
        w.chkAll.user_click();
        w.txtSU.set_focus();
        w.press(forms::Key::Enter);   // the run on show
        no_errors();
        EXPECT_EQ(prog->frmReport.IRep->name(), "Moin8");
        // Four leading cells are kept here, the two codes each followed by its name. The 280 of
        // account 5111 at the general level splits into 80 for subsidiary 1 and 200 for subsidiary
        // 2.
        EXPECT_EQ(printed(4), (Rows { { "1111", "صندوق مركزي", "1", "صندوق", "1000", "0", "300", "280" },
                                      { "3111", "سرمايه اوليه", "1", "سرمايه", "0", "1000", "0", "0" },
                                      { "4111", "فروش كالا", "1", "فروش", "0", "0", "0", "300" },
                                      { "5111", "حقوق و دستمزد", "1", "هزينه هاي اداري", "0", "0", "80", "0" },
                                      { "5111", "اجاره", "2", "هزينه هاي اداري", "0", "0", "200", "0" } }));
        balanced();
    });
    // Closing takes the subsidiary run away again.
    EXPECT_FALSE(w.btnMoeinShow.visible());
}

TEST_F(EightColumn, ChecksComeInOrderAndAFailedRunGivesTheButtonBack)
{
    TfrmTkol8& w = prog->frmTkol8;
    in_window(prog->frmMain.N36, "frmTkol8", [&] {
        // Nothing is filled in yet, so the first missing account is asked for and its box gets the
        // focus. Each later click gets one check further.
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseKol);
        EXPECT_TRUE(w.cmbKnoF.focused());
        enter_in(w.cmbKnoF, "1111");
        EXPECT_TRUE(w.cmbKnoU.focused());
        w.btnShow.user_click();
        EXPECT_TRUE(w.cmbKnoU.focused());
        enter_in(w.cmbKnoU, "9999");   // not in the chart: still bounds the range
        EXPECT_EQ(w.cmbKnameU.text(), "");
        w.txtSU.set_text("");
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
        // A refused run leaves the box as the user left it, unlike a completed run, which puts the
        // range back.
        EXPECT_EQ(w.txtSU.text(), "");
        w.txtSU.set_text("5");
        // Without its report file the run passes all the checks and then fails, which is the way
        // to reach the error path.
        std::filesystem::remove(prog->frmReport.report_path("Kol8"));
        w.btnShow.user_click();
        // Exactly one error is expected, and the button must be usable again after it.
        EXPECT_EQ(services.take_errors().size(), 1u);
        EXPECT_TRUE(w.btnShow.enabled());
    }, false);
}

TEST_F(EightColumn, DetailLevelsCountLinesWithoutADetailAccountEitherWay)
{
    TfrmTMoein8& w = prog->frmTMoein8;
    // k#, m#, j#, then the four sums; the lines without a detail account under 0.
    const Rows detail = { { "1111", "1", "10", "1000", "0", "300", "80" }, { "1111", "1", "11", "0", "0", "0", "200" },
                          { "3111", "1", "0", "0", "1000", "0", "0" },      { "4111", "1", "0", "0", "0", "0", "300" },
                          { "5111", "1", "11", "0", "0", "80", "0" },       { "5111", "2", "0", "0", "0", "200", "0" } };
    // Ticks the all-accounts box before the run and clears it after, so the lambda can be called
    // again and leaves the box off for the range run that follows.
    auto detail_run = [&] {
        // Codes outside the book: with all accounts ticked they are asked for, not applied.
        w.cmbTnoF.set_text("70");
        w.cmbTnoU.set_text("71");
        w.chkAll.user_click();
        w.btnShow.user_click();
        w.chkAll.user_click();
        no_errors();
        EXPECT_EQ(prog->frmReport.IRep->name(), "TfD8");
        Rows got;
        // The codes stand in cells 0, 2 and 4 and the sums in cells 6 to 9; the cells between the
        // codes are left out of the comparison.
        for (const auto& r : bound_rows(*prog))
            got.push_back({ r[0], r[2], r[4], r[6], r[7], r[8], r[9] });
        return got;
    };
    in_window(prog->frmMain.N57, "frmTMoein8", [&] {
        // Two levels in use: the level-1 run still lists and looks up level-1 accounts.
        EXPECT_EQ(w.cmbTnoF.items().items(), (std::vector<std::string> { "0", "10", "11" }));
        // Account 1111 splits by detail: code 10 has the opening 1000, the 300 of voucher 2 and
        // the 80 of voucher 5, while code 11 has the 200 of voucher 3.
        EXPECT_EQ(detail_run(), detail);
        balanced();
        enter_in(w.cmbTnoF, "10");
        EXPECT_EQ(w.cmbTnameF.text(), "Ali");
        enter_in(w.cmbTnoU, "11");
        w.btnShow.user_click();
        // Codes 10 to 11 keep 1111 with 10, 1111 with 11 and 5111 with 11; the rows under code 0
        // fall outside.
        EXPECT_EQ(printed(0).size(), 3u);
        EXPECT_EQ(w.cmbTnoF.text(), "");   // the boxes come back empty after a run
    });
    // The same figures are expected after the code-0 row is deleted from the detail list, so lines
    // without a detail account must not depend on finding it there.
    test_support::exec(prog->dmHoruf.ADOConnection, "delete from \"Tafsil\" where \"T#\" = 0");
    in_window(prog->frmMain.N57, "frmTMoein8", [&] { EXPECT_EQ(detail_run(), detail); });
}

TEST_F(EightColumn, DetailLevelsMergeALineStoredWithoutACodeWithOneOfCodeZero)
{
    // Two lines of 3111 without a detail account, one stored with no code at all and one
    // with code 0: a single row 0 sums both, whichever way the codes were summed first.
    enter({ { 6, "05", "05/08/01", State::Permanent, { { 1111, 1, 50, 0, "cash", 10 }, { 3111, 1, 0, 50, "capital" } } } });
    // A Line holds its detail codes as plain integers, so enter can store 0 but not null; the null
    // has to be set afterwards.
    exec_all({ "update \"bs\" set \"t#1\" = null where \"s#\" = 1 and \"k#\" = 3111 and \"syear\" = '05'",
               "delete from \"Tafsil\" where \"T#\" = 0" });
    TfrmTMoein8& w = prog->frmTMoein8;
    in_window(prog->frmMain.N57, "frmTMoein8", [&] {
        // Code 0 counts as a given code, so the run is not refused; with all accounts ticked it
        // limits nothing.
        w.cmbTnoF.set_text("0");
        w.cmbTnoU.set_text("0");
        w.chkAll.user_click();
        w.btnShow.user_click();
        Rows capital;
        for (const auto& r : bound_rows(*prog))
            if (r[0] == "3111")
                capital.push_back({ r[2], r[4], r[6], r[7], r[8], r[9] });
        // The null line brings the opening credit of 1000 and the line with code 0 the turnover
        // credit of 50. Grouping by the stored code alone would give two rows.
        EXPECT_EQ(capital, (Rows { { "1", "0", "0", "1000", "0", "50" } }));
        balanced();
    });
}

TEST_F(EightColumn, DetailLevelsAskForBothCodesAlsoWithAllAccountsTicked)
{
    TfrmTMoein8& w = prog->frmTMoein8;
    // Counts how often the report host has been shown so far, which tells a refused run from one
    // that printed.
    auto hosts_shown = [&] {
        const auto shown = services.shown_forms();
        return std::count(shown.begin(), shown.end(), "frmReport");
    };
    struct Case {
        forms::MenuItem& item;
        forms::Button& run;
        const char* message;
        const char* file;
    };
    // Both levels make the same checks on the same form and differ in menu item, run button,
    // message and report file.
    for (const Case& c : { Case { prog->frmMain.N57, w.btnShow, report_texts::kLedgerChooseTafsil, "TfD8" },
                           Case { prog->frmMain.N100, w.btnRize8Col, report_texts::kLedgerChooseRiz, "JfD8" } }) {
        SCOPED_TRACE(c.file);
        in_window(c.item, "frmTMoein8", [&] {
            w.chkAll.user_click();
            ASSERT_TRUE(w.chkAll.checked());
            const auto printed_before = hosts_shown();
            c.run.user_click();
            EXPECT_EQ(services.last_message().text, c.message);
            EXPECT_TRUE(w.cmbTnoF.focused());
            // One code is not enough: the message comes again, now with the focus on the second
            // box.
            w.cmbTnoF.set_text("10");
            c.run.user_click();
            EXPECT_EQ(services.last_message().text, c.message);
            EXPECT_TRUE(w.cmbTnoU.focused());
            EXPECT_EQ(hosts_shown(), printed_before);
            // Both codes given: every account is reported, the codes bound nothing.
            w.cmbTnoU.set_text("10");
            c.run.user_click();
            EXPECT_EQ(hosts_shown(), printed_before + 1);
            EXPECT_EQ(prog->frmReport.IRep->name(), c.file);
            // Applied as a bound, code 10 would leave one row at the first level and none at the
            // second, so more than two rows show that it was not applied.
            EXPECT_GT(bound_rows(*prog).size(), 2u);
            // The form outlives its window, so the box is cleared for the next case, whose first
            // click must tick it.
            w.chkAll.user_click();
        });
    }
}

TEST_F(EightColumn, SubDetailLevelPairsTheTwoDetailCodes)
{
    TfrmTMoein8& w = prog->frmTMoein8;
    in_window(prog->frmMain.N100, "frmTMoein8", [&] {
        ASSERT_TRUE(w.btnRize8Col.visible());
        // This level lists the codes of level 2, so 20 is offered and 10 and 11 are not.
        EXPECT_EQ(w.cmbTnoF.items().items(), (std::vector<std::string> { "0", "20" }));
        w.btnRize8Col.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseRiz);
        enter_in(w.cmbTnoF, "20");
        EXPECT_EQ(w.cmbTnameF.text(), "Branch A");
        enter_in(w.cmbTnoU, "20");
        EXPECT_TRUE(w.txtSF.focused());
        // The first Enter moves from the lower to the upper voucher number, and the second starts
        // the run from there.
        w.press(forms::Key::Enter);
        w.press(forms::Key::Enter);   // txtSU: the two-level run
        no_errors();
        EXPECT_EQ(prog->frmReport.IRep->name(), "JfD8");
        Rows got;
        // There is one more code here, so the sums begin at cell 8. Cell 7, the name of the
        // level-2 account, is kept as well.
        for (const auto& r : bound_rows(*prog))
            got.push_back({ r[0], r[2], r[4], r[6], r[7], r[8], r[9], r[10], r[11] });
        // Two lines carry level-2 code 20: the 300 of voucher 2 under detail 10 and the 80 of
        // voucher 5 under detail 11.
        EXPECT_EQ(got, (Rows { { "1111", "1", "10", "20", "Branch A", "0", "0", "300", "0" },
                               { "5111", "1", "11", "20", "Branch A", "0", "0", "80", "0" } }));
        w.cmbTnoF.set_text("70");
        w.cmbTnoU.set_text("71");
        w.chkAll.user_click();
        w.btnRize8Col.user_click();
        // With every account listed, 1111 with detail 10 takes two rows: 1000 and 80 without a
        // level-2 code, and 300 under code 20. Codes 70 and 71 match nothing in the book, so these
        // seven rows also show that they were not applied.
        EXPECT_EQ(printed(0), (Rows { { "1000", "0", "0", "80" }, { "0", "0", "300", "0" }, { "0", "0", "0", "200" },
                                      { "0", "1000", "0", "0" }, { "0", "0", "0", "300" }, { "0", "0", "80", "0" },
                                      { "0", "0", "200", "0" } }));
        balanced();
    });
    // The run button belongs to this menu item and is hidden again when the window closes.
    EXPECT_FALSE(w.btnRize8Col.visible());
}

}  // namespace
