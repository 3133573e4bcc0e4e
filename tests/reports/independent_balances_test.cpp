// The selective trial balance and the independent detail trial balances over a small book
// of two years whose current year opens with an opening voucher; every figure below is
// worked out by hand.
#include "book_fixture.h"
#include "reports/BalanceTexts.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "reports/TafsilMos_Unit.h"
#include "reports/TarazEntekhabi_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Year 05 is current and opens with voucher 1; year 99 (1399) holds one voucher. Detail
// accounts 10 and 11 of level 1, 20 of level 2, 30 of level 3 (set on voucher 2's cash
// line below); voucher 6 has a line of 0 on both sides.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/01", State::Permanent, { { 1111, 1, 1000, 0, "open", 10 }, { 3111, 1, 0, 1000, "open" } } },
    { 2, "05", "05/02/10", State::Temporary,
      { { 1111, 1, 300, 0, "cash", 10, 20 }, { 4111, 1, 0, 300, "sale", 0, 20 } } },
    { 3, "05", "05/03/01", State::Permanent, { { 5111, 2, 200, 0, "rent", 11 }, { 1111, 1, 0, 200, "paid", 11 } } },
    { 4, "05", "05/04/01", State::Incomplete, { { 1111, 1, 999, 0, "draft", 10 }, { 3111, 1, 0, 999, "draft" } } },
    { 5, "05", "05/07/20", State::Permanent, { { 5111, 1, 80, 0, "wage", 11, 20 }, { 1111, 1, 0, 80, "paid", 10 } } },
    { 6, "05", "05/08/01", State::Permanent,
      { { 3111, 1, 70, 0, "in", 11 }, { 3111, 1, 0, 70, "out", 11 }, { 4111, 1, 0, 0, "nil", 11 } } },
    { 1, "99", "99/12/01", State::Permanent, { { 1111, 1, 7777, 0, "old", 10 }, { 3111, 1, 0, 7777, "old" } } },
};

// Fixture that holds the book above in a fresh database for each test. A test opens a window
// through its menu item, drives it from a script while it is modal, and then reads back the rows
// and parameters of the report that was run.
class Balances : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the book would be entered into a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The vouchers go in first, because the updates below change rows that must already exist:
        // voucher 1 gets its opening kind and voucher 2's cash line its level-3 account.
        enter(kBook);
        exec_all({
            "update \"hs\" set \"skind\" = 2 where \"s#\" = 1 and \"syear\" = '05'",
            "update \"bs\" set \"t#3\" = 30 where \"s#\" = 2 and \"syear\" = '05' and \"k#\" = 1111",
            "update \"Moein\" set \"Have\" = 'دارد' where \"K#\" = 1111 and \"M#\" = 1",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'دارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Reza', 'ندارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'Branch A', '', 2, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (30, 'Project X', '', 3, 1)",
        });
        // Two detail levels are in use unless a test changes this. It decides whether the
        // selective window shows its detail panel and which level the voucher window opens.
        prog->frmMain.intLevels = 2;
        // Registered once here, yet it answers each report a test opens. It closes the report at
        // once, so the click that ran it returns and the test can read the result.
        services.on_modal("frmReport", [this](forms::Form&) {
            if (while_report_shown)
                while_report_shown();
            return ui::ModalResult::Cancel;
        }, true);
    }

    // Optional hook, run while the report is on show. It stays empty in most tests and calling an
    // empty std::function throws, hence the check in SetUp.
    std::function<void()> while_report_shown;

    // The given columns of every printed row.
    Rows printed(std::initializer_list<std::size_t> columns)
    {
        // Rows keep the order in which the report has them, so the expected lists below also fix
        // the sorting. A column index beyond the row throws from at() and fails the test.
        Rows out;
        for (const auto& r : bound_rows(*prog)) {
            std::vector<std::string> cells;
            for (auto c : columns)
                cells.push_back(r.at(c));
            out.push_back(cells);
        }
        return out;
    }

    void no_errors()
    {
        // The ASSERT leaves this helper and not the calling test. front() is evaluated on failure
        // alone, when the list has an entry.
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    void enter_in(forms::Edit& box, const std::string& text)
    {
        // Enter is pressed on the window, not on the box, so the box needs the focus first. The
        // lookup of the code hangs on that key: set_text alone leaves the name box as it was,
        // which the refusal tests rely on.
        box.set_focus();
        box.set_text(text);
        box.owner().press(forms::Key::Enter);
    }

    // Opens the window by its menu item and runs the script in it while it is modal.
    void in_window(forms::MenuItem& item, const char* form, std::function<void()> script)
    {
        // The handler has to be in place before the click, because the click does not return until
        // the window closes. Scripts can therefore capture the test's locals by reference.
        services.on_modal(form, [script](forms::Form&) {
            script();
            return ui::ModalResult::Cancel;
        });
        item.click();
    }

    // Empty until the first report of the test has been opened. The last report stays readable
    // after its window closes, so an empty name proves that nothing has run so far.
    std::string report_name() { return prog->frmReport.IRep ? prog->frmReport.IRep->name() : ""; }
};

// ---- the selective trial balance ----------------------------------------------------------

TEST_F(Balances, SelectivePrintsTheLevelOfTheFirstEmptyCodeBox)
{
    // The run goes one level deeper for each code filled in: no code gives KolS, a general code
    // MoinS, a subsidiary code TafS and a detail code RizS.
    TfrmTarazEntekhabi& w = prog->frmTarazEntekhabi;
    in_window(prog->frmMain.N106, "frmTarazEntekhabi", [&] {
        // The to-voucher starts at the highest number of the current year.
        EXPECT_EQ(w.txtSU.text(), "6");
        EXPECT_TRUE(w.pnlT.visible());

        w.btnShow.user_click();
        no_errors();
        // For 1111 the debit is 1000 + 300 = 1300 and the credit 200 + 80 = 280. For 3111 the
        // credit is 1000 + 70 = 1070 against a debit of 70.
        EXPECT_EQ(report_name(), "KolS");
        // The incomplete voucher 4 and year 99 count nowhere.
        EXPECT_EQ(printed({ 0, 2, 3 }), (Rows { { "1111", "1300", "280" }, { "3111", "70", "1070" },
                                               { "4111", "0", "300" }, { "5111", "280", "0" } }));

        // Enter looks up the name, fills the subsidiary list from this general account and moves
        // the focus on, so the codes must be entered from the top down.
        enter_in(w.cmbKno, "5111");
        EXPECT_EQ(w.cmbKname.text(), "هزينه هاي اداري");
        EXPECT_TRUE(w.cmbMno.focused());
        EXPECT_EQ(w.cmbMno.items().items(), (std::vector<std::string> { "1", "2" }));
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "MoinS");
        // The 280 of 5111 splits into voucher 5's wage of 80 and voucher 3's rent of 200.
        EXPECT_EQ(printed({ 0, 1, 2, 3 }), (Rows { { "1", "حقوق و دستمزد", "80", "0" }, { "2", "اجاره", "200", "0" } }));
        EXPECT_EQ(prog->frmReport.IRep->parameter("kc"), "5111");
        EXPECT_EQ(w.txtSF.text(), "1");

        enter_in(w.cmbKno, "1111");
        enter_in(w.cmbMno, "1");
        EXPECT_EQ(w.cmbMname.text(), "صندوق مركزي");
        // The subsidiary account takes detail accounts: the level-1 list, code 0 left out.
        EXPECT_TRUE(w.cmbTno.focused());
        EXPECT_EQ(w.cmbTno.items().items(), (std::vector<std::string> { "10", "11" }));
        // Starting at voucher 2 drops the opening line, so detail 10 shows a debit of 300 and not
        // 1300.
        w.txtSF.set_text("2");
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "TafS");
        // Detail 10 has 300 from voucher 2 and 80 from voucher 5; detail 11 has the 200 of voucher
        // 3.
        EXPECT_EQ(printed({ 0, 1, 2, 3 }), (Rows { { "10", "Ali", "300", "80" }, { "11", "Reza", "0", "200" } }));
        EXPECT_EQ(prog->frmReport.IRep->parameter("S1"), "2");
        EXPECT_EQ(w.txtSF.text(), "1");   // a detail run puts the from-voucher back

        enter_in(w.cmbTno, "10");
        EXPECT_EQ(w.cmbTname.text(), "Ali");
        EXPECT_TRUE(w.btnShow.focused());
        // The from-voucher is 1 again, so this run covers vouchers 1 to 6 and the opening line is
        // in range.
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "RizS");
        // Voucher 1's and 5's lines carry no level-2 account: not listed.
        EXPECT_EQ(printed({ 0, 1, 2, 3 }), (Rows { { "20", "Branch A", "300", "0" } }));
        EXPECT_EQ(prog->frmReport.IRep->parameter("jc"), "10");
        no_errors();
    });
    // Shown again: the general boxes are empty, the lower ones kept, so the general level runs.
    in_window(prog->frmMain.N106, "frmTarazEntekhabi", [&] {
        // The level follows the first empty box from the top, so the subsidiary code left over
        // below an empty general code has no effect.
        EXPECT_EQ(w.cmbKno.text(), "");
        EXPECT_EQ(w.cmbMno.text(), "1");
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "KolS");
    });
}

TEST_F(Balances, SelectiveYearsDatesAndZeroBalances)
{
    // Three filters are tried in turn on one open window: a range of years, a range of dates with
    // permanent vouchers alone, and the box for zero balances. Settings carry over from one run to
    // the next, so the order of the steps matters.
    TfrmTarazEntekhabi& w = prog->frmTarazEntekhabi;
    struct Case {
        const char* what;
        int from_year, to_year;   // 0: the current year
        Rows want;                // K#, BDS, BSS
    };
    // Years are stored with two digits, and as text \"99\" sorts after \"05\", so a range across
    // 1400 needs the full year. The first case adds the old voucher: 1300 + 7777 = 9077 for 1111
    // and 1070 + 7777 = 8847 for 3111. A range without vouchers gives no rows and no error.
    const std::vector<Case> cases = {
        { "1399 to 1405 spans the turn of the century", 1399, 1405,
          { { "1111", "9077", "280" }, { "3111", "70", "8847" }, { "4111", "0", "300" }, { "5111", "280", "0" } } },
        { "1390 to 1399: the old year alone", 1390, 1399, { { "1111", "7777", "0" }, { "3111", "0", "7777" } } },
        { "1400 to 1404: no year of the book", 1400, 1404, {} },
        { "a from year after the to year", 1405, 1399, {} },
    };
    in_window(prog->frmMain.N106, "frmTarazEntekhabi", [&] {
        // The up-downs reach the year after the current one.
        EXPECT_EQ(w.UpDown2.max(), 1406);
        // Stays checked through the loop; the current year is chosen again before the runs by
        // date.
        w.rbtnYearsFU.set_checked(true);
        // The two empty results come after runs that had rows, so rows left from an earlier run
        // would show up as a failure.
        for (const auto& c : cases) {
            w.txtFYear.set_text(std::to_string(c.from_year));
            w.txtUYear.set_text(std::to_string(c.to_year));
            w.btnShow.user_click();
            no_errors();
            EXPECT_EQ(printed({ 0, 2, 3 }), c.want) << c.what;
            // The printout names the current year whatever the range.
            EXPECT_EQ(prog->frmReport.IRep->parameter("year"), "05") << c.what;
        }
        w.rbtnCurrentYear.set_checked(true);

        // By date: any year's dates can be typed; the opening voucher is left out here.
        w.TabControl1.choose_page(w.TabSheet2);
        // Voucher 1 is dated 05/01/01, so this start leaves its 1000 out on both 1111 and 3111.
        w.txtDF.set_text("05/02/01");
        w.txtDU.set_text("05/12/29");
        // Leaves permanent vouchers alone. Temporary voucher 2 drops out, which takes 300 from the
        // debit of 1111 and from the credit of 4111; the credit of 1111 is still 200 + 80 = 280.
        w.rbFix.set_checked(true);
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "KolD");
        // 3111 is 70 on both sides here: the zero box holds at the general level as below it.
        EXPECT_EQ(printed({ 0, 2, 3 }), (Rows { { "1111", "0", "280" }, { "5111", "280", "0" } }));
        EXPECT_EQ(prog->frmReport.IRep->parameter("Date1"), "05/02/01");

        // Detail 11 under 3111/1 is 70 on both sides: left out unless the zero box is ticked.
        w.rbBoth.set_checked(true);
        enter_in(w.cmbKno, "3111");
        enter_in(w.cmbMno, "1");
        EXPECT_TRUE(w.btnShow.focused());   // no detail accounts under it: no detail list
        // With the detail code empty the run stops at the detail level. Voucher 6 is the one
        // voucher in range that touches 3111.
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "TafD");
        EXPECT_TRUE(bound_rows(*prog).empty());
        // A click toggles the box, so this counts on it being unticked until now.
        w.chkWithZero.user_click();
        w.btnShow.user_click();
        EXPECT_EQ(printed({ 0, 2, 3 }), (Rows { { "11", "70", "70" } }));
        no_errors();
    });
}

TEST_F(Balances, SelectiveRefusesBeforeRunningAnything)
{
    // Each refusal must show one warning and open no report. No run may succeed before the last
    // part of this test, or the checks for an empty report name would fail.
    TfrmTarazEntekhabi& w = prog->frmTarazEntekhabi;
    in_window(prog->frmMain.N106, "frmTarazEntekhabi", [&] {
        // The set step spoils one input of a form that is otherwise valid; the warning is the text
        // that must follow the click.
        struct Case {
            const char* what;
            std::function<void()> set;
            const char* warning;
        };
        // The three code cases leave text in a box without pressing Enter, so the code has no name
        // beside it. Codes above the one in question are entered properly, so that the warning is
        // about the right box.
        const std::vector<Case> cases = {
            { "no to-voucher", [&] { w.txtSU.set_text(""); }, report_texts::kEnterSanads },
            { "a general code never looked up", [&] { w.cmbKno.set_text("1111"); }, report_texts::kChooseKol },
            { "a subsidiary code typed without Enter",
              [&] { enter_in(w.cmbKno, "1111"); w.cmbMno.set_text("1"); }, report_texts::kChooseMoein },
            { "a detail code typed without Enter",
              [&] { enter_in(w.cmbKno, "1111"); enter_in(w.cmbMno, "1"); w.cmbTno.set_text("10"); },
              report_texts::kChooseTafsil },
            { "an empty date box", [&] { w.TabControl1.choose_page(w.TabSheet2); w.txtDF.set_text("05/01/01"); },
              report_texts::kEnterDate },
        };
        // Puts the window back to a known state, so that no case inherits the fault of the one
        // before. The reset has to come before the set step, which makes its one change on top of
        // it.
        for (const auto& c : cases) {
            w.TabControl1.choose_page(w.TabSheet1);
            w.txtSU.set_text("6");
            w.txtDF.set_text("");
            w.txtDU.set_text("");
            for (auto* box : { &w.cmbKno, &w.cmbKname, &w.cmbMno, &w.cmbMname, &w.cmbTno, &w.cmbTname })
                box->set_text("");
            c.set();
            // Counted after the set step, so that a message from a lookup there is not taken for
            // the warning of the click.
            const auto shown = services.messages().size();
            w.btnShow.user_click();
            // An ASSERT, because the text of the last message means nothing if the click showed
            // none. It leaves the script, and the window still closes.
            ASSERT_EQ(services.messages().size(), shown + 1) << c.what;
            EXPECT_EQ(services.last_message().text, c.warning) << c.what;
            EXPECT_EQ(report_name(), "") << c.what;
        }
        // The warning's return activates the window again: the date typed stays.
        w.activate();
        // Works because the date case is last: the reset at the top of the loop would otherwise
        // have cleared the box.
        EXPECT_EQ(w.txtDF.text(), "05/01/01");

        // A code of letters: said at once, nothing run.
        w.TabControl1.choose_page(w.TabSheet1);
        w.cmbKno.set_text("");
        // Here the warning comes from Enter itself, before the show button is used.
        enter_in(w.cmbKno, "ab");
        EXPECT_EQ(services.last_message().text, report_texts::kChooseKol);
        EXPECT_EQ(w.cmbKname.text(), "");
        EXPECT_EQ(report_name(), "");
        no_errors();
    });
    // With one detail level the detail panel is gone and the detail level is the deepest.
    prog->frmMain.intLevels = 1;
    in_window(prog->frmMain.N106, "frmTarazEntekhabi", [&] {
        EXPECT_FALSE(w.pnlT.visible());
        enter_in(w.cmbKno, "1111");
        enter_in(w.cmbMno, "1");
        // Account 1111/1 takes detail accounts, but with the panel gone the focus skips them and
        // goes to the button.
        EXPECT_TRUE(w.btnShow.focused());
        w.btnShow.user_click();
        EXPECT_EQ(report_name(), "TafS");
    });
}

// ---- the independent detail trial balances -----------------------------------------------

TEST_F(Balances, IndependentDetailBalancePerSubsidiaryAccount)
{
    // One window serves several menu items. The item decides the detail level, the buttons on show
    // and the layout, while the typed values and the chosen page survive from one opening to the
    // next.
    TfrmTafMos& w = prog->frmTafMos;
    struct Case {
        const char* code;
        Rows want;   // K#, M#, Cname, BDS, BSS
    };
    // For detail 10 the debit is 1000 + 300 = 1300 from vouchers 1 and 2, and the credit is
    // voucher 5's 80. Code 0 finds the 1000 of voucher 1 and the 300 of voucher 2.
    const std::vector<Case> cases = {
        { "10", { { "1111", "1", "صندوق مركزي", "1300", "80" } } },
        // 3111/1 is 70 on both sides and listed; 4111/1 has nothing on either side and is not.
        { "11", { { "1111", "1", "صندوق مركزي", "0", "200" }, { "3111", "1", "سرمايه اوليه", "70", "70" },
                  { "5111", "1", "حقوق و دستمزد", "80", "0" }, { "5111", "2", "اجاره", "200", "0" } } },
        // Code 0: the lines without a level-1 detail account.
        { "0", { { "3111", "1", "سرمايه اوليه", "0", "1000" }, { "4111", "1", "فروش كالا", "0", "300" } } },
    };
    in_window(prog->frmMain.N34, "frmTafMos", [&] {
        EXPECT_EQ(w.caption(), report_texts::kCaptionTafMos);
        EXPECT_EQ(w.cmbTno.items().items(), (std::vector<std::string> { "0", "10", "11" }));   // by name, the blank first
        EXPECT_EQ(w.txtSU.text(), "6");
        for (const auto& c : cases) {
            // The 3 serves the walk with the Enter key alone. It is set back to 1 before the run,
            // or detail 10 would lose its 1300 and show 0 against 80.
            w.txtSF.set_text("3");
            w.txtSF.set_focus();
            w.press(forms::Key::Enter);
            w.press(forms::Key::Enter);   // txtSU: on to the detail code
            EXPECT_TRUE(w.cmbTno.focused());
            w.txtSF.set_text("1");
            enter_in(w.cmbTno, c.code);
            EXPECT_TRUE(w.btnShowMoein.focused()) << c.code;
            w.btnShowMoein.user_click();
            no_errors();
            EXPECT_EQ(report_name(), "MosS");
            EXPECT_EQ(printed({ 0, 1, 2, 3, 4 }), c.want) << c.code;
            EXPECT_EQ(prog->frmReport.IRep->parameter("kod"), c.code);
            EXPECT_EQ(prog->frmReport.IRep->parameter("S2"), "6");
        }
        // From here the dates decide and the voucher numbers do not. The start date excludes
        // voucher 1, so detail 10 falls from 1300 to 300.
        w.TabControl1.choose_page(w.TabSheet2);
        w.txtDF.set_text("05/02/01");
        w.txtDU.set_text("05/12/29");
        enter_in(w.cmbTno, "10");
        w.btnShowMoein.user_click();
        EXPECT_EQ(report_name(), "MosD");
        EXPECT_EQ(printed({ 0, 1, 3, 4 }), (Rows { { "1111", "1", "300", "80" } }));
        EXPECT_EQ(prog->frmReport.IRep->parameter("Date2"), "05/12/29");
    });

    // A level-3 item: its own layout, its level's accounts, the caption left as it was.
    in_window(prog->frmMain.N111, "frmTafMos", [&] {
        EXPECT_EQ(w.caption(), report_texts::kCaptionTafMos);
        EXPECT_EQ(w.cmbTno.items().items(), (std::vector<std::string> { "30" }));
        // The window still has the date page chosen from the opening before; without this the run
        // would go by date.
        w.TabControl1.choose_page(w.TabSheet1);
        enter_in(w.cmbTno, "10");
        EXPECT_EQ(w.cmbTname.text(), "");   // a level-1 code is none of level 3
        enter_in(w.cmbTno, "30");
        EXPECT_EQ(w.cmbTname.text(), "Project X");
        w.btnShowMoein.user_click();
        no_errors();
        EXPECT_EQ(report_name(), "MosS2");
        // Account 30 sits on voucher 2's cash line alone, so its 300 is the whole balance.
        EXPECT_EQ(printed({ 0, 1, 3, 4 }), (Rows { { "1111", "1", "300", "0" } }));
    });
}

// Detail 20 occurs on three lines: 300 under detail 10 and 300 without a level-1 account in
// voucher 2, and 80 under detail 11 in voucher 5.
TEST_F(Balances, IndependentSubDetailCountsLinesWithoutALevelOneAccountEitherWay)
{
    TfrmTafMos& w = prog->frmTafMos;
    // K#, M#, T# (the level-1 code), BDS, BSS.
    const Rows want = { { "1111", "1", "10", "300", "0" }, { "4111", "1", "0", "0", "300" }, { "5111", "1", "11", "80", "0" } };
    // The pass with the code-0 rows must come first, since the second deletes them for good. The
    // sale line has level-1 code 0, so a query that needs a matching detail row would lose it in
    // the second pass.
    for (bool placeholder : { true, false }) {
        if (!placeholder)
            exec_all({ "delete from \"Tafsil\" where \"T#\" = 0" });
        in_window(prog->frmMain.N50, "frmTafMos", [&] {
            // An ASSERT, so that the script ends here instead of clicking a hidden button.
            ASSERT_TRUE(w.btnShowRizTafMos.visible());
            EXPECT_FALSE(w.btnShowMoein.visible());
            enter_in(w.cmbTno, "20");
            EXPECT_EQ(w.cmbTname.text(), "Branch A");
            EXPECT_TRUE(w.btnShowRizTafMos.focused());
            w.btnShowRizTafMos.user_click();
            no_errors();
            EXPECT_EQ(report_name(), "RizTafMos");
            EXPECT_EQ(printed({ 0, 1, 3, 4, 5 }), want) << (placeholder ? "with" : "without") << " the code-0 rows";
            EXPECT_EQ(prog->frmReport.IRep->parameter("S1"), "1");
        });
    }
    // Closing puts the usual buttons back, because the next menu item opens this same window.
    EXPECT_FALSE(w.btnShowRizTafMos.visible());
    EXPECT_TRUE(w.btnShowMoein.visible());
}

TEST_F(Balances, TurnoverOfEveryDetailAccountOfTheLevel)
{
    TfrmTafMos& w = prog->frmTafMos;
    // This report covers a whole level, so no detail code is asked for and Enter in the to-voucher
    // goes straight to the button.
    in_window(prog->frmMain.N55, "frmTafMos", [&] {
        EXPECT_FALSE(w.pnlT.visible());
        w.txtSU.set_focus();
        w.press(forms::Key::Enter);
        EXPECT_TRUE(w.btnShowMande.focused());
        w.btnShowMande.user_click();
        no_errors();
        EXPECT_EQ(report_name(), "MandeTaf");
        // Detail 11 has a debit of 200 + 80 + 70 = 350 and a credit of 200 + 70 = 270. Voucher 6
        // adds its 70 to both sides, as this is turnover and not a net balance.
        EXPECT_EQ(printed({ 0, 1, 2, 3 }), (Rows { { "10", "Ali", "1300", "80" }, { "11", "Reza", "350", "270" } }));
        // The printout names the range it covers.
        EXPECT_EQ(prog->frmReport.IRep->parameter("S2"), "6");
        EXPECT_FALSE(prog->frmReport.btnMoeinTaraz.visible());
    });
    in_window(prog->frmMain.N56, "frmTafMos", [&] {
        // From voucher 3 on, detail 20 has voucher 5's 80 left; the full range would give 380
        // against 300.
        w.txtSF.set_text("3");
        w.btnShowMande.user_click();
        EXPECT_EQ(printed({ 0, 1, 2, 3 }), (Rows { { "20", "Branch A", "80", "0" } }));
        EXPECT_EQ(w.txtSF.text(), "1");
    });
    EXPECT_TRUE(w.pnlT.visible());
    EXPECT_FALSE(w.btnShowMande.visible());
}

TEST_F(Balances, IndependentSubsidiaryBalanceReadsTheSubsidiaryCode)
{
    // A subsidiary code is not unique: code 1 exists under four general accounts here, and the
    // report lists each of them with its own totals.
    TfrmTafMos& w = prog->frmTafMos;
    bool disabled_while_shown = false;
    // Sampled while the report is open: the button that started the run is disabled and the other
    // one is not. The flag starts false, so a report that never opens fails the check as well.
    while_report_shown = [&] { disabled_while_shown = !w.BitBtn1.enabled() && w.btnShowMoein.enabled(); };
    in_window(prog->frmMain.N34, "frmTafMos", [&] {
        w.BitBtn1.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kChooseMoein);
        enter_in(w.cmbMno, "1");
        EXPECT_EQ(w.cmbMname.text(), "صندوق مركزي");
        EXPECT_TRUE(w.BitBtn1.focused());
        w.BitBtn1.user_click();
        no_errors();
        EXPECT_TRUE(disabled_while_shown);
        EXPECT_TRUE(w.BitBtn1.enabled());
        EXPECT_EQ(report_name(), "MoeinMos");
        // The 200 of rent belongs to subsidiary 2, so 5111 shows 80 here and not 280.
        EXPECT_EQ(printed({ 0, 1, 3, 4 }), (Rows { { "1111", "1", "1300", "280" }, { "3111", "1", "70", "1070" },
                                                  { "4111", "1", "0", "300" }, { "5111", "1", "80", "0" } }));
        enter_in(w.cmbMno, "2");
        w.BitBtn1.user_click();
        EXPECT_EQ(printed({ 0, 1, 2, 3, 4 }), (Rows { { "5111", "2", "اجاره", "200", "0" } }));
        // The same parameter name carries the detail code in the other reports of this window.
        EXPECT_EQ(prog->frmReport.IRep->parameter("kod"), "2");
    });
}

TEST_F(Balances, IndependentRefusalsAndAFailedRun)
{
    // Each step cures the cause of the last refusal and leaves a new one: no code, then no
    // to-voucher, then one date of the two. The date page ignores the to-voucher that is still
    // empty.
    TfrmTafMos& w = prog->frmTafMos;
    in_window(prog->frmMain.N34, "frmTafMos", [&] {
        w.btnShowMoein.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kChooseTafMos);
        w.txtSU.set_text("");
        enter_in(w.cmbTno, "10");
        w.btnShowMoein.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
        w.TabControl1.choose_page(w.TabSheet2);
        w.txtDF.set_text("05/01/01");
        w.btnShowMoein.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kEnterDate);
        w.activate();
        EXPECT_EQ(w.txtDF.text(), "05/01/01");
        EXPECT_EQ(report_name(), "");

        // Letters are refused on Enter with exactly one message, and the name from the earlier
        // lookup of 10 is cleared.
        const auto shown = services.messages().size();
        enter_in(w.cmbTno, "x1");
        EXPECT_EQ(services.messages().size(), shown + 1);
        EXPECT_EQ(services.last_message().text, report_texts::kChooseTafMos);
        EXPECT_EQ(w.cmbTname.text(), "");
        no_errors();

        w.txtDU.set_text("05/12/29");
        enter_in(w.cmbTno, "10");
        // With both dates and the code valid, the missing layout file is what makes the run fail.
        // It has to be MosD, as the date page is still chosen.
        std::filesystem::remove(prog->frmReport.report_path("MosD"));
        w.btnShowMoein.user_click();
        EXPECT_EQ(services.take_errors().size(), 1u);
        // The button is disabled during a run and must come back even when the run fails.
        EXPECT_TRUE(w.btnShowMoein.enabled());
    });
}

TEST_F(Balances, VoucherEntryF8OpensTheLevelInUse)
{
    TfrmTafMos& w = prog->frmTafMos;
    // The window is opened by the voucher form and not by its own menu item, so the level must
    // come from the number of levels in use, which is 2 here.
    services.on_modal("frmTafMos", [&](forms::Form&) {
        EXPECT_EQ(w.strTafLevel, "2");
        EXPECT_TRUE(w.btnShowRizTafMos.visible());
        return ui::ModalResult::Cancel;
    });
    prog->frmSanad.mnuTafMos.click();
    prog->frmMain.intLevels = 3;
    // With three levels the same menu item opens no window, so the count of shown forms must not
    // move.
    const auto before = services.shown_forms().size();
    prog->frmSanad.mnuTafMos.click();
    EXPECT_EQ(services.shown_forms().size(), before);
}

}  // namespace
