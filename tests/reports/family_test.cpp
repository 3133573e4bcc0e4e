// The detail trial balances, the three lower ledgers, the journal, the monthly operations,
// the invoices and the used codes over one small book whose figures are worked out by hand.
#include "book_fixture.h"
#include "platform/report/amount_text.h"
#include "platform/report/html.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/DaftRizTaf_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "reports/FactRep_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/TAmaliyat_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "reports/UsedCodes_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Under 1111/2 (which takes detail accounts): detail 10 with sub-details 20 and 21, and
// detail 11; voucher 3 carries a line of detail 10 without a sub-detail, voucher 5 a line
// with a debit and a credit and a line of two zeros.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Permanent, { { 1111, 2, 500, 0, "in", 10, 20 }, { 3111, 1, 0, 500, "capital" } } },
    { 2, "05", "05/02/05", State::Temporary,
      { { 1111, 2, 300, 0, "in", 10, 21 }, { 1111, 2, 0, 100, "out", 11 }, { 5111, 1, 0, 200, "refund" } } },
    { 3, "05", "05/03/01", State::Permanent,
      { { 1111, 2, 0, 200, "out", 10, 20 }, { 1111, 2, 50, 0, "in", 10 }, { 5111, 2, 150, 0, "rent" } } },
    { 4, "05", "05/07/03", State::Incomplete, { { 1111, 2, 999, 0, "draft", 10 }, { 3111, 1, 0, 999, "draft" } } },
    { 5, "05", "05/07/20", State::Permanent,
      { { 1111, 1, 70, 30, "both sides" }, { 3111, 1, 0, 40, "capital" }, { 4111, 1, 0, 0, "nothing" } } },
    { 1, "04", "04/12/01", State::Permanent, { { 1111, 2, 1000, 0, "old", 10, 20 }, { 3111, 1, 0, 1000, "old" } } },
};

// Fixture for the tests below: it enters kBook, adds the chart rows that give 1111/2 its detail
// accounts, and offers helpers to work the windows and read back what was printed. The expected
// figures in the tests are sums over kBook, so a voucher or line added there changes the
// expectations of several tests at once.
class Family : public BookTest {
protected:
    void SetUp() override
    {
        // A skip or a fatal failure inside the base SetUp only returns from that function, not
        // from this one. Without the check on the next line the inserts would run against a book
        // that was not set up.
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        // The groups tie the levels together. mgr gives 1111/2 group 1, whose level-1 members in
        // tgr are 10, 11 and 12; tgr2 gives detail 10 group 2, whose level-2 members are 20 and
        // 21. Detail 12 and sub-detail 21 are inactive (active 0), which the picker checks further
        // down depend on.
        for (const char* sql : {
                 "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\")"
                 " values (2, 'petty cash', 1111, 'دارد', 0, 1, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'دارد', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Reza', 'ندارد', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (12, 'Idle', 'ندارد', 1, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'Branch A', '', 2, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (21, 'Branch B', '', 2, 0)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 10, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 11, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 12, 1)",
                 "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1111, 2, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (2, 20, 2)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (2, 21, 2)",
                 "insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (2, 10, 1)",
             })
            test_support::exec(prog->dmHoruf.ADOConnection, sql);
    }

    // The chosen columns of every row the host bound.
    Rows printed(std::initializer_list<int> columns)
    {
        // Works on the rows handed to the report, before any page layout, so a figure that is
        // wrong only on the page is not caught here; the page test at the end covers that side.
        Rows out;
        for (const auto& r : bound_rows(*prog)) {
            std::vector<std::string> cells;
            // Cells come out in the order asked for, not in column order. at() throws on a column
            // the row lacks, which fails the test instead of reading past the end of the row.
            for (int c : columns)
                cells.push_back(r.at(static_cast<std::size_t>(c)));
            out.push_back(cells);
        }
        return out;
    }

    // A failed ASSERT returns from this helper only, so the calling test goes on and may report
    // further failures. front() is evaluated only when the list is not empty, because the message
    // is built only on failure.
    void no_errors()
    {
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    // Windows that are themselves modal show the report host modally, and that would wait for an
    // answer. One call serves a whole test: the journal test calls it once and prints three times.
    void answer_modal_host()
    {
        services.on_modal("frmReport", [](forms::Form&) { return ui::ModalResult::Cancel; }, true);
    }

    // Enter in a box, the user's way.
    void enter_in(forms::Edit& box, const std::string& text)
    {
        // Focus comes first because Enter is pressed on the owning form and is meant for the
        // focused box. set_text puts the text in directly, so the filter on typed characters is
        // not exercised here; tests about that filter use type_text.
        box.set_focus();
        box.set_text(text);
        box.owner().press(forms::Key::Enter);
    }
};

// Walks one window down from details to sub-details and back up to the subsidiary trial balance of
// another window. The steps share the state of the window, so their order matters: what one step
// leaves in the boxes is what the next one prints.
TEST_F(Family, DetailAndSubDetailTrialBalancesSumTheirLevel)
{
    TfrmTTafsil& w = prog->frmTTafsil;
    prog->frmMain.N32.click();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), report_texts::kCaptionTafsilTaraz);
    // Opening the window presets the last voucher to 5, the highest number in fiscal year 05 of
    // kBook.
    EXPECT_EQ(w.txtSU.text(), "5");
    enter_in(w.cmbKno, "1111");
    EXPECT_EQ(w.cmbKname.text(), "صندوق");
    EXPECT_TRUE(w.cmbMno.focused());
    enter_in(w.cmbMno, "2");
    EXPECT_EQ(w.cmbMname.text(), "petty cash");
    EXPECT_TRUE(w.btnShow.focused());   // the detail panel is not on show at this level

    // One filter setting with the rows it must give: set changes only what differs from the
    // defaults restored at the top of the loop.
    struct Case {
        const char* what;
        std::function<void()> set;
        Rows want;
    };
    // Detail 10 has debits 500 + 300 + 50 = 850 and a credit of 200. Permanent only drops the 300
    // of voucher 2, leaving 550, and detail 11 vanishes because its single line is in that
    // voucher. Two years add the 1000 of voucher 1 of 1404, giving 1850. Dates from 05/02/01 drop
    // voucher 1, giving 300 + 50 = 350.
    const std::vector<Case> cases = {
        { "the year, both states (the incomplete voucher left out)", [] {}, { { "10", "850", "200" }, { "11", "0", "100" } } },
        { "permanent only", [&] { w.rbFix.set_checked(true); }, { { "10", "550", "200" } } },
        { "vouchers 2 to 2", [&] { w.txtSF.set_text("2"); w.txtSU.set_text("2"); }, { { "10", "300", "0" }, { "11", "0", "100" } } },
        { "years 1404 to 1405",
          [&] { w.rbtnYearsFU.set_checked(true); w.txtFYear.set_text("1404"); w.txtUYear.set_text("1405"); },
          { { "10", "1850", "200" }, { "11", "0", "100" } } },
        { "by date, year typed", [&] { w.TabControl1.choose_page(w.TabSheet2); w.txtDF.set_text("05/02/01"); w.txtDU.set_text("05/12/29"); },
          { { "10", "350", "200" }, { "11", "0", "100" } } },
    };
    for (const auto& c : cases) {
        // Page, voucher range, state and year choice go back to their defaults before each case,
        // so no case inherits the filter of the one before it.
        w.TabControl1.choose_page(w.TabSheet1);
        w.txtSF.set_text("1");
        w.txtSU.set_text("5");
        w.rbBoth.set_checked(true);
        w.rbtnCurrentYear.set_checked(true);
        c.set();
        w.btnShow.user_click();
        no_errors();
        EXPECT_EQ(printed({ 0, 2, 3 }), c.want) << c.what;
        // The first voucher box reads 1 again after a run, even in the case that set it to 2. A
        // caller that wants the same narrower range twice has to set it twice.
        EXPECT_EQ(w.txtSF.text(), "1") << c.what;
    }
    // The last case filtered by date, hence TafD. Runs by voucher number print TafS instead, as
    // the way back up shows below, and that is why the voucher page is chosen again before going
    // down a level.
    EXPECT_EQ(prog->frmReport.IRep->name(), "TafD");
    EXPECT_EQ(prog->frmReport.IRep->parameter("Name2"), "petty cash");
    EXPECT_EQ(prog->frmReport.IRep->rows().columns[0], "J#");
    EXPECT_FALSE(prog->frmReport.is_modal());

    // One level down, from the report host: the detail account 10 and its sub-details.
    w.TabControl1.choose_page(w.TabSheet1);
    // The host's button switches the same window to its sub-detail level instead of opening
    // another one: the detail panel appears, and a run now needs a detail account as well.
    prog->frmReport.btnRizTafsilTaraz.user_click();
    EXPECT_TRUE(w.pnlT.visible());
    EXPECT_TRUE(w.btnShowTafsil.visible());
    w.btnShowTafsil.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kChooseTafsil);
    enter_in(w.cmbMno, "2");   // takes detail accounts: the detail list comes
    EXPECT_TRUE(w.cmbTno.focused());
    // The trial balance offers the inactive detail 12 too, unlike the ledger picker in the ledger
    // test, which lists just 10 and 11.
    EXPECT_EQ(w.cmbTno.items().items(), (std::vector<std::string> { "10", "11", "12" }));
    enter_in(w.cmbTno, "10");
    EXPECT_EQ(w.cmbTname.text(), "Ali");
    // Detail 10 now splits by sub-detail: 20 has the 500 of voucher 1 and the credit 200 of
    // voucher 3, 21 has the 300 of voucher 2. The 50 of voucher 3 carries no sub-detail and is
    // left out, so the debits add up to 800 here against 850 one level up.
    w.btnShowTafsil.user_click();
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "RizS");
    EXPECT_EQ(prog->frmReport.IRep->rows().columns[0], "T#");
    // Sub-detail 0 (a line without one) is no account of its own.
    EXPECT_EQ(printed({ 0, 2, 3 }), (Rows { { "20", "500", "200" }, { "21", "300", "0" } }));
    // The report is told which detail account it breaks down, since the rows themselves carry just
    // the sub-detail codes.
    EXPECT_EQ(prog->frmReport.IRep->parameter("jc"), "10");

    // Back up: to the detail level, then to the subsidiary trial balance of 1111.
    w.btnBackToMoein.user_click();   // not at this level
    EXPECT_FALSE(prog->frmTKol.visible());
    // Going back up prints the detail level again at once, without a click on the show button, and
    // hides the detail panel.
    w.btnBackToTafsil.user_click();
    EXPECT_EQ(prog->frmReport.IRep->name(), "TafS");
    EXPECT_FALSE(w.pnlT.visible());
    // The same button that did nothing one level down now closes this window and hands 1111 over
    // to the trial balance window, which prints its subsidiaries at once.
    w.btnBackToMoein.user_click();
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(prog->frmTKol.visible());
    EXPECT_EQ(prog->frmReport.IRep->name(), "MoinS");
    EXPECT_EQ(prog->frmReport.IRep->parameter("kc"), "1111");
    // Subsidiary 1 has just the line of both sides in voucher 5, 70 and 30. Subsidiary 2 has the
    // debits of detail 10, 850, and the credits 200 of detail 10 and 100 of detail 11, together
    // 300.
    EXPECT_EQ(printed({ 0, 2, 3 }), (Rows { { "1", "70", "30" }, { "2", "850", "300" } }));
}

// The run checks its boxes from the top down and stops at the first one that fails: general
// account, then subsidiary account, then vouchers. Each step here fills one box and expects the
// message of the next.
TEST_F(Family, DetailTrialBalanceChecksInOrderAndRefusesLetters)
{
    TfrmTTafsil& w = prog->frmTTafsil;
    w.show();
    w.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kChooseKol);
    w.cmbKno.set_focus();
    // Typed letters are dropped one by one while the digits around them stay, so the box ends up
    // with a usable code and not with an error.
    w.type_text("1a1b11");
    EXPECT_EQ(w.cmbKno.text(), "1111");
    w.press(forms::Key::Enter);
    w.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kChooseMoein);
    // An account that is not in the chart gets no name and keeps the focus, so Enter does not
    // carry the user past a wrong code.
    enter_in(w.cmbMno, "9");   // no such subsidiary account
    EXPECT_EQ(w.cmbMname.text(), "");
    EXPECT_TRUE(w.cmbMno.focused());
    // With the last voucher emptied, the message is the one about vouchers: the run got past the
    // two account checks first.
    w.txtSU.set_text("");
    w.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
    no_errors();
}

// Goes down through the subsidiary, detail and sub-detail ledgers and then back up. Rows run by
// year, voucher and credit: in voucher 3 the credit of 200 was entered before the debit of 50, yet
// it prints after it, because 0 sorts before 200.
TEST_F(Family, LowerLedgersPrintEveryRowInYearVoucherCreditOrder)
{
    // Subsidiary ledger of 1111, subsidiaries 1 to 2: code, debit, credit, voucher.
    TfrmDaftMoein& m = prog->frmDaftMoein;
    prog->frmMain.N43.click();
    ASSERT_TRUE(m.visible());
    enter_in(m.cmbKno, "1111");
    EXPECT_EQ(m.cmbKname.text(), "صندوق");
    // The list holds the subsidiaries of the chosen general account, here 1 and 2.
    EXPECT_EQ(m.cmbMno.items().count(), 2);
    m.cmbMno.set_text("1");
    m.cmbMno2.set_text("2");
    m.btnShow.user_click();
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "DaftMo");
    EXPECT_EQ(printed({ 0, 2, 3, 4 }), (Rows { { "2", "500", "0", "1" }, { "2", "300", "0", "2" }, { "2", "0", "100", "2" },
                                               { "2", "50", "0", "3" }, { "2", "0", "200", "3" }, { "1", "70", "30", "5" } }));
    // As in the trial balance, the first voucher box reads 1 after the run.
    EXPECT_EQ(m.txtSF.text(), "1");

    // Detail ledger of 1111/2, details 10 to 11: the picker offers the active allowed ones.
    TfrmDaftTaf& t = prog->frmDaftTaf;
    prog->frmReport.btnTafsilDaftar.user_click();   // the host is on show with its drill buttons
    ASSERT_TRUE(t.visible());
    enter_in(t.cmbKno, "1111");
    enter_in(t.cmbMno, "2");
    // The inactive detail 12 belongs to the same group as 10 and 11 but is not offered for a
    // ledger.
    EXPECT_EQ(t.cmbTafsil.items().items(), (std::vector<std::string> { "10", "11" }));
    EXPECT_TRUE(t.cmbTafsil.focused());
    t.cmbTafsil.set_text("10");
    t.cmbTafsil2.set_text("11");
    t.btnShow.user_click();
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "DaftJo");
    // The lines of 1111/2 with details 10 and 11. They are kept apart because the way back up
    // reuses them, less the row of detail 11.
    const Rows detail { { "10", "500", "0", "1" }, { "10", "300", "0", "2" }, { "11", "0", "100", "2" },
                        { "10", "50", "0", "3" }, { "10", "0", "200", "3" } };
    EXPECT_EQ(printed({ 0, 2, 3, 4 }), detail);
    // Column 6 is the name of the row's own account, so a ledger over a range of accounts shows on
    // each row whose it is.
    EXPECT_EQ(printed({ 0, 6 }), (Rows { { "10", "Ali" }, { "10", "Ali" }, { "11", "Reza" }, { "10", "Ali" }, { "10", "Ali" } }));

    // Sub-detail ledger of 1111/2/10, sub-details 0 to 21: the line without a sub-detail
    // counts the same whether or not the code-0 row of the chart is there, with an empty
    // name where it is not; a name is its own level's, though the code stands on another too.
    TfrmDaftRizTaf& r = prog->frmDaftRizTaf;
    test_support::exec(prog->dmHoruf.ADOConnection,
                       "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (21, 'Elsewhere', '', 1, 0)");
    // Four rows of detail 10: two debits with a sub-detail, the 50 of voucher 3 under code 0, and
    // the credit of voucher 3 last. The range has to start at 0 for the line without a sub-detail
    // to come in.
    const Rows sub { { "20", "500", "0", "1" }, { "21", "300", "0", "2" }, { "0", "50", "0", "3" }, { "20", "0", "200", "3" } };
    // The pass with the row has to come first, since the second one deletes it and nothing puts it
    // back.
    for (const bool with_code_zero_row : { true, false }) {
        if (!with_code_zero_row)
            test_support::exec(prog->dmHoruf.ADOConnection, "delete from \"Tafsil\" where \"T#\" = 0");
        // Closed before the menu command, so that the command shows the window anew and its boxes
        // start out empty in both passes.
        r.close();
        prog->frmMain.N45.click();
        EXPECT_EQ(r.cmbKno.text(), "");   // showing empties the boxes
        enter_in(r.cmbKno, "1111");
        enter_in(r.cmbMno, "2");
        enter_in(r.cmbTafsil, "10");
        // Sub-detail 21 is inactive and still offered, so the sub-detail picker does not filter by
        // that flag as the detail picker does.
        EXPECT_EQ(r.cmbRizTafsil.items().items(), (std::vector<std::string> { "20", "21" }));
        r.cmbRizTafsil.set_text("0");
        r.cmbRiztafsil2.set_text("21");
        r.btnShow.user_click();
        no_errors();
        EXPECT_EQ(prog->frmReport.IRep->name(), "DaftRizTaf");
        EXPECT_EQ(printed({ 0, 2, 3, 4 }), sub) << with_code_zero_row;
        EXPECT_EQ(printed({ 0, 6 }), (Rows { { "20", "Branch A" }, { "21", "Branch B" }, { "0", with_code_zero_row ? " " : "" },
                                             { "20", "Branch A" } }))
            << with_code_zero_row;
        EXPECT_EQ(prog->frmReport.IRep->parameter("riz2"), "21");
    }

    // The ways back up: each prints the one account of the window below.
    r.BitBtn1.user_click();
    EXPECT_FALSE(r.visible());
    // The detail ledger had been left at 10 to 11. Coming back from the sub-details of 10 narrows
    // it to 10 alone, so the row of detail 11, detail[2], is gone.
    EXPECT_EQ(t.cmbTafsil2.text(), "10");
    EXPECT_EQ(prog->frmReport.IRep->name(), "DaftJo");
    EXPECT_EQ(printed({ 0, 2, 3, 4 }), (Rows { detail[0], detail[1], detail[3], detail[4] }));
    t.BitBtn1.user_click();
    EXPECT_EQ(prog->frmReport.IRep->name(), "DaftMo");
    // Of the six rows printed at first, the one of subsidiary 1 in voucher 5 drops out, which
    // leaves five.
    EXPECT_EQ(printed({ 0, 2, 3, 4 }).size(), 5u);   // subsidiary 2 alone
    m.BitBtn1.user_click();
    EXPECT_EQ(prog->frmReport.IRep->name(), "Daftko");
    EXPECT_EQ(prog->frmORDaftar.cmbKnoU.text(), "1111");
    // Six rows: the general ledger of 1111 takes both subsidiaries again, so the line of voucher 5
    // is back.
    EXPECT_EQ(printed({ 0 }), Rows(6, { "1111" }));
    no_errors();
}

// Looks at the boxes and messages rather than at printed figures: what a change of general account
// does to the pickers below it, and the order in which the ledgers ask for what is lacking.
TEST_F(Family, LedgerBoxesAndChecks)
{
    TfrmDaftMoein& m = prog->frmDaftMoein;
    m.show();
    enter_in(m.cmbKno, "5111");
    EXPECT_EQ(m.cmbMno2.items().count(), 2);
    // Leaves a choice behind in the second box, so that the next step has something to clear.
    m.cmbMno2.set_text("2");
    // A general account not in the chart leaves nothing to range over: both pairs go.
    enter_in(m.cmbKno, "9999");
    EXPECT_EQ(m.cmbKname.text(), "");
    EXPECT_TRUE(m.cmbKno.focused());
    // Texts and lists have to go together: a subsidiary left over from 5111 would otherwise be run
    // against a general account it does not belong to.
    for (auto* box : { &m.cmbMno, &m.cmbMname, &m.cmbMno2, &m.cmbMname2 }) {
        EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_EQ(box->items().count(), 0) << box->name();
    }
    m.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseMoein);
    EXPECT_TRUE(m.cmbMno.focused());

    TfrmDaftRizTaf& r = prog->frmDaftRizTaf;
    r.show();
    enter_in(r.cmbKno, "1111");
    r.cmbMname.set_focus();
    r.press(forms::Key::Enter);   // an empty subsidiary name runs at once
    EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseMoein);
    // Each box filled moves the complaint one level down: subsidiary, then detail, then
    // sub-detail. The boxes are set without Enter, so the run judges by what they hold and not by
    // the keys pressed.
    r.cmbMno.set_text("2");
    r.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseTafsil);
    r.cmbTafsil.set_text("10");
    r.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseRiz);
    no_errors();
}

// Prints from inside the modal window, so the checks sit in its handler and the menu command at
// the end sets them going. kBook has eleven lines in the vouchers that count; the one with both a
// debit and a credit gives two rows, which makes twelve.
TEST_F(Family, JournalPrintsEveryRowOnceOnItsSideOrSides)
{
    answer_modal_host();
    TfrmRuzname& w = prog->frmRuzname;
    services.on_modal("frmRuzname", [&](forms::Form&) {
        EXPECT_EQ(w.txtSU.text(), "5");
        w.btnShow.user_click();
        EXPECT_EQ(prog->frmReport.IRep->name(), "Ruz");
        // Code, debit, credit, voucher: per voucher the debit lines first, then the credits
        // by rising amount; voucher 5's line of both sides stands on both, its zero line once.
        EXPECT_EQ(printed({ 0, 2, 3, 4 }),
                  (Rows { { "1111", "500", "0", "1" }, { "3111", "0", "500", "1" },
                          { "1111", "300", "0", "2" }, { "1111", "0", "100", "2" }, { "5111", "0", "200", "2" },
                          { "1111", "50", "0", "3" }, { "5111", "150", "0", "3" }, { "1111", "0", "200", "3" },
                          { "1111", "70", "0", "5" }, { "4111", "0", "0", "5" }, { "1111", "0", "30", "5" },
                          { "3111", "0", "40", "5" } }));
        // The voucher bounds after the first run: 1 in the box, and 5 passed on to the report as
        // its last voucher.
        EXPECT_EQ(w.txtSF.text(), "1");
        EXPECT_EQ(prog->frmReport.IRep->parameter("S2"), "5");

        // A range inside the book keeps its own vouchers only, each row under its general
        // account's name and its voucher's description.
        w.txtSF.set_text("2");
        w.txtSU.set_text("3");
        w.btnShow.user_click();
        EXPECT_EQ(printed({ 0, 1, 2, 3, 4, 6 }),
                  (Rows { { "1111", "صندوق", "300", "0", "2", "voucher 2" },
                          { "1111", "صندوق", "0", "100", "2", "voucher 2" },
                          { "5111", "هزينه هاي اداري", "0", "200", "2", "voucher 2" },
                          { "1111", "صندوق", "50", "0", "3", "voucher 3" },
                          { "5111", "هزينه هاي اداري", "150", "0", "3", "voucher 3" },
                          { "1111", "صندوق", "0", "200", "3", "voucher 3" } }));
        // With the upper bound back at 5, vouchers 3 and 5 are in range again; being permanent,
        // they drop out by state, which leaves the three lines of voucher 2.
        w.txtSU.set_text("5");

        // Temporary only; then the empty bound's warning.
        w.rbTemp.set_checked(true);
        w.btnShow.user_click();
        EXPECT_EQ(printed({ 0, 2, 3, 4 }),
                  (Rows { { "1111", "300", "0", "2" }, { "1111", "0", "100", "2" }, { "5111", "0", "200", "2" } }));
        // An empty bound is refused with a message and does not count as an open range.
        w.txtSU.set_text("");
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.N39.click();
    no_errors();
}

// The figures fall into two pairs of columns, what came before the chosen month and what falls in
// it. The first handler prints two months and closes the window; the later showings check the
// empty month box and the menu command.
TEST_F(Family, MonthlyOperationsSplitAtTheChosenMonth)
{
    answer_modal_host();
    TfrmTAmaliyat& w = prog->frmTAmaliyat;
    services.on_modal("frmTAmaliyat", [&](forms::Form&) {
    // One chosen month with its rows and the name of the month before it, which is empty for the
    // first month.
    struct Case {
        int month;
        Rows want;   // K#, M#, up to the month before (debit, credit), within the month
        const char* before;
    };
    // For month 3, 1111/2 has 500 + 300 = 800 and 100 from months 1 and 2, and 50 and 200 from
    // voucher 3. 3111/1 keeps its row with nothing in the month itself. For month 1 there is
    // nothing earlier, and the vouchers of month 7 appear in neither case.
    const std::vector<Case> cases = {
        { 3, { { "1111", "2", "800", "100", "50", "200" }, { "3111", "1", "0", "500", "0", "0" },
               { "5111", "1", "0", "200", "0", "0" }, { "5111", "2", "0", "0", "150", "0" } }, "ارديبهشت" },
        { 1, { { "1111", "2", "0", "0", "500", "0" }, { "3111", "1", "0", "0", "0", "500" } }, "" },
    };
    for (const auto& c : cases) {
        // The list counts from 0, so month 3 is entry 2.
        w.cmbMonth.choose(c.month - 1);
        w.btnShow.user_click();
        no_errors();
        EXPECT_EQ(printed({ 0, 1, 2, 3, 4, 5 }), c.want) << c.month;
        // Each account under its own subsidiary and general names.
        const auto names = printed({ 0, 6, 7 });
        // front() on an empty list is undefined, so an empty printout is turned into an ordinary
        // mismatch here. Only the first row's names are compared.
        EXPECT_EQ(names.empty() ? std::vector<std::string> {} : names.front(),
                  (std::vector<std::string> { "1111", "petty cash", "صندوق" }));
        EXPECT_EQ(prog->frmReport.IRep->parameter("mah1"), "  " + std::string(report_texts::kMonths[c.month - 1]) + "  ");
        EXPECT_EQ(prog->frmReport.IRep->parameter("mah2"), "  " + std::string(c.before) + "  ");
    }
    w.close();
    return ui::ModalResult::Cancel;
    });
    w.show_modal();
    // Closing the window clears the chosen month, so the next showing starts without one and the
    // run has to ask for it.
    EXPECT_EQ(w.cmbMonth.text(), "");
    services.on_modal("frmTAmaliyat", [&](forms::Form&) {
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kChooseMonth);
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    // The reports menu opens it, modally, under its report caption.
    services.on_modal("frmTAmaliyat", [&](forms::Form& f) {
        EXPECT_EQ(f.caption(), report_texts::kCaptionAmal);
        return ui::ModalResult::Cancel;
    });
    // The caption is wiped first, so the check in the handler passes only if the menu command
    // itself sets it.
    w.set_caption("");
    prog->frmMain.N35.click();
    EXPECT_TRUE(services.script_done());
}

// Invoice 1 of year 05 names customer 7, for whom no row is added, and must print with an empty
// customer name instead of dropping out. Invoice number 1 occurs in two years, so the lines must
// be matched by year as well as by number.
TEST_F(Family, InvoicesKeepEveryLineWhateverTheCustomerAndGoodsTables)
{
    // The year is a number in the invoice heads (5) and text in the lines ('05'), so the two have
    // to be brought to one form before they match.
    for (const char* sql : {
             "insert into \"cust\" (\"kh#\", \"khname\", \"tel\", \"fax\", \"addr\") values (8, 'Buyer', '1', '2', 'street')",
             "insert into \"hf\" (\"f#\", \"s#\", \"syear\", \"fdate\", \"kh#\", \"total\", \"dis\", \"pish\", \"pay\", \"horuf\", \"ecode\")"
             " values (1, 1, 5, '05/01/10', 7, 1500, 0, 0, 1500, '', '')",
             "insert into \"hf\" (\"f#\", \"s#\", \"syear\", \"fdate\", \"kh#\", \"total\", \"dis\", \"pish\", \"pay\", \"horuf\", \"ecode\")"
             " values (2, 2, 5, '05/02/05', 8, 400, 0, 0, 400, '', '')",
             "insert into \"hf\" (\"f#\", \"s#\", \"syear\", \"fdate\", \"kh#\", \"total\", \"dis\", \"pish\", \"pay\", \"horuf\", \"ecode\")"
             " values (1, 1, 4, '04/12/01', 8, 90, 0, 0, 90, '', '')",
             "insert into \"bf\" (\"f#\", \"s#\", \"syear\", \"r#\", \"kala#\", \"kname\", \"kcount\", \"vahed\", \"fi\", \"jam\")"
             " values (1, 1, '05', 1, 99, 'unknown goods', 2, 'u', 500, 1000)",
             "insert into \"bf\" (\"f#\", \"s#\", \"syear\", \"r#\", \"kala#\", \"kname\", \"kcount\", \"vahed\", \"fi\", \"jam\")"
             " values (1, 1, '05', 2, 98, 'more', 1, 'u', 500, 500)",
             "insert into \"bf\" (\"f#\", \"s#\", \"syear\", \"r#\", \"kala#\", \"kname\", \"kcount\", \"vahed\", \"fi\", \"jam\")"
             " values (2, 2, '05', 1, 98, 'more', 1, 'u', 400, 400)",
             "insert into \"bf\" (\"f#\", \"s#\", \"syear\", \"r#\", \"kala#\", \"kname\", \"kcount\", \"vahed\", \"fi\", \"jam\")"
             " values (1, 1, '04', 1, 98, 'old', 1, 'u', 90, 90)",
             // Invoice 3 of 1399: its year code 99 is above 04 and 05, its year below.
             "insert into \"hf\" (\"f#\", \"s#\", \"syear\", \"fdate\", \"kh#\", \"total\", \"dis\", \"pish\", \"pay\", \"horuf\", \"ecode\")"
             " values (3, 7, 99, '99/11/02', 8, 60, 0, 0, 60, '', '')",
             "insert into \"bf\" (\"f#\", \"s#\", \"syear\", \"r#\", \"kala#\", \"kname\", \"kcount\", \"vahed\", \"fi\", \"jam\")"
             " values (3, 7, '99', 1, 98, 'older', 1, 'u', 60, 60)",
         })
        test_support::exec(prog->dmHoruf.ADOConnection, sql);
    TfrmFactRep& w = prog->frmFactRep;
    w.show();
    w.activate();
    w.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kEnterFactors);   // no last invoice preset
    // 9 lies beyond the last invoice, so the range takes in whatever the year has; the invoices of
    // 1404 and 1399 stay out because the current year is chosen.
    w.txtSU.set_text("9");
    w.btnShow.user_click();
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "factor");
    // Invoice, customer, line, amount: the lines of invoice 1 add up to its total.
    EXPECT_EQ(printed({ 0, 3, 7, 13 }), (Rows { { "1", "", "1", "1000" }, { "1", "", "2", "500" },
                                               { "2", "Buyer", "1", "400" } }));
    // Years after 1390 are within reach; a range of years prints year by year, 1399 first,
    // and each year's invoice 1 is an invoice of its own on paper.
    w.rbtnYearsFU.set_checked(true);
    EXPECT_GE(w.UpDown2.max(), 1406);
    w.txtFYear.set_text("1399");
    w.txtUYear.set_text("1405");
    // The two report layouts, with and without the footer, have to bring the same rows in the same
    // order.
    for (const bool footer : { false, true }) {
        SCOPED_TRACE(footer ? "factor1" : "factor");
        w.chkFooter.set_checked(footer);
        w.btnShow.user_click();
        no_errors();
        EXPECT_EQ(prog->frmReport.IRep->name(), footer ? "factor1" : "factor");
        EXPECT_EQ(printed({ 0, 13 }),
                  (Rows { { "3", "60" }, { "1", "90" }, { "1", "1000" }, { "1", "500" }, { "2", "400" } }));
        std::vector<std::string> invoices;
        // Collects the group headings from the laid-out pages, cutting each before its customer
        // part; where that mark is not found, find gives npos and the whole text is kept. The five
        // rows form four invoices: the rows of invoice 1 of 1404 and of 1405 stand next to each
        // other, and grouping by number alone would merge them under one heading.
        for (const auto& page : prog->frmReport.Viewer.pages().document().pages)
            for (const auto& row : page.rows)
                if (row.kind == report::RowKind::GroupHeader)
                    invoices.push_back(row.cells.at(0).substr(0, row.cells.at(0).find(" - خريدار")));
        EXPECT_EQ(invoices, (std::vector<std::string> { "فاکتور 3 - تاريخ 99/11/02", "فاکتور 1 - تاريخ 04/12/01",
                                                        "فاکتور 1 - تاريخ 05/01/10", "فاکتور 2 - تاريخ 05/02/05" }));
    }
}

// The listing gives each combination of codes once, however many lines use it: 1111/2/10/20 stands
// in vouchers 1 and 3 and in the older year, and prints as one row. Running it also writes the
// code-0 rows of the chart.
TEST_F(Family, UsedCodesListsRowsWithoutDetailAccountsAndWritesTheCodeZeroRowsOnce)
{
    answer_modal_host();
    // The code-0 rows are removed first, so finding them afterwards shows that the run wrote them.
    test_support::exec(prog->dmHoruf.ADOConnection, "delete from \"Tafsil\" where \"T#\" = 0");
    // This line leaves its detail columns out instead of giving 0. Account 5111/2 is still listed,
    // through the line of voucher 3.
    test_support::exec(prog->dmHoruf.ADOConnection,
                       "insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\")"
                       " values (5, '05', 9, 5111, 2, 'no detail codes at all', 1, 0)");
    const auto code_zero_rows = [&] {
        return test_support::rows(prog->dmHoruf.ADOConnection,
                                  "select \"tl\", \"TName\" from \"Tafsil\" where \"T#\" = 0 order by \"tl\"");
    };
    services.on_modal("frmUsedCodes", [&](forms::Form&) {
        // The second run finds the rows of the first already there and must not add another pair.
        for (int run = 0; run < 2; ++run) {
            prog->frmUsedCodes.BitBtn1.user_click();
            EXPECT_EQ(code_zero_rows(), (test_support::Rows { { "1", "" }, { "2", "" } })) << run;
        }
        return ui::ModalResult::Cancel;
    });
    prog->frmUsedCodes.show_modal();
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "UsedCodes");
    // Every voucher of every year and state; the row without detail codes is not listed.
    EXPECT_EQ(printed({ 0, 1, 2, 3, 6, 7 }),
              (Rows { { "1111", "1", "0", "0", "", "" }, { "1111", "2", "10", "0", "Ali", "" },
                      { "1111", "2", "10", "20", "Ali", "Branch A" }, { "1111", "2", "10", "21", "Ali", "Branch B" },
                      { "1111", "2", "11", "0", "Reza", "" }, { "3111", "1", "0", "0", "", "" }, { "4111", "1", "0", "0", "", "" },
                      { "5111", "1", "0", "0", "", "" }, { "5111", "2", "0", "0", "", "" } }));
}

// What the viewer's page shows of each kind of report: the figures of its rows.
TEST_F(Family, EachReportRendersItsFiguresToThePage)
{
    answer_modal_host();
    // Rendered anew at each call, so it shows the report printed last. The checks therefore have
    // to follow their own run directly, before the next one replaces the document.
    auto page_text = [&] { return report::to_html(prog->frmReport.Viewer.document()); };
    auto shows = [&](const std::string& what, std::initializer_list<std::int64_t> amounts) {
        const auto html = page_text();
        // Looks for the formatted amount anywhere in the page, so it proves that a figure is there
        // but not in which row or column.
        for (auto a : amounts)
            EXPECT_NE(html.find(report::amount_text(a)), std::string::npos) << what << " lacks " << a;
    };
    TfrmTTafsil& tt = prog->frmTTafsil;
    tt.show();
    enter_in(tt.cmbKno, "1111");
    enter_in(tt.cmbMno, "2");
    tt.btnShow.user_click();
    // 850 and 200 are the sums of detail 10, and 650 is the balance 850 - 200, which is not among
    // the columns compared in the tests above.
    shows("detail trial balance", { 850, 200, 650 });
    TfrmDaftTaf& t = prog->frmDaftTaf;
    t.show();
    enter_in(t.cmbKno, "1111");
    enter_in(t.cmbMno, "2");
    t.cmbTafsil.set_text("10");
    t.cmbTafsil2.set_text("10");
    t.btnShow.user_click();
    // The balance after each line: 500, + 300 = 800, + 50 = 850, - 200 = 650.
    shows("detail ledger", { 500, 800, 850, 650 });   // running balance 500, 800, 850, 650
    services.on_modal("frmRuzname", [&](forms::Form&) {
        prog->frmRuzname.btnShow.user_click();
        shows("journal", { 500, 300, 150, 70 });
        return ui::ModalResult::Cancel;
    });
    prog->frmRuzname.show_modal();
    services.on_modal("frmTAmaliyat", [&](forms::Form&) {
        // Entry 2 is the third month: 800 is what 1111/2 had before it, 150 the rent within it.
        prog->frmTAmaliyat.cmbMonth.choose(2);
        prog->frmTAmaliyat.btnShow.user_click();
        shows("monthly operations", { 800, 150 });
        return ui::ModalResult::Cancel;
    });
    prog->frmTAmaliyat.show_modal();
    services.on_modal("frmUsedCodes", [&](forms::Form&) {
        prog->frmUsedCodes.BitBtn1.user_click();
        return ui::ModalResult::Cancel;
    });
    prog->frmUsedCodes.show_modal();
    // The used codes carry no amounts to look for, so a sub-detail's name stands in for them.
    EXPECT_NE(page_text().find("Branch A"), std::string::npos);
    no_errors();
}

}  // namespace
