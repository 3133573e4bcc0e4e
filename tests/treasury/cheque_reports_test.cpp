/*
 * Enters vouchers and cheque rows into the book, runs the cheque reports and compares the rows
 * bound to the report host with short text lines. Three fixtures share the helpers: one for the
 * cheque list window, one for the due-cheque window, and one for the alert that appears during
 * login. Account codes, rows and the scripted date are set up before a report is run, because the
 * results depend on them. The cheque numbers in the sample rows each stand for one situation, such
 * as settled, returned or out of range, so an expected list shows which rule let a row in or kept
 * it out.
 */
#include "treasury_fixture.h"

#include "platform/db/value.h"
#include "platform/ini/ini_file.h"
#include "reports/ReportTexts.h"
#include "treasury/TreasuryTexts.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "treasury/ExpiredCheqs_Unit.h"
#include "treasury/spar_Unit.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

using treasury_test::TreasuryTest;
namespace tx = treasury_texts;

namespace {

using Lines = std::vector<std::string>;

// Number and year together identify a voucher: the cheque list data holds a voucher 1 in both "05"
// and "04". The state decides which one of three flag columns is set.
struct Voucher {
    int sno;
    const char* year;
    const char* date;
    char state;   // 't' temporary, 'f' permanent, 'u' incomplete
};

// One movement of a cheque, tied to its voucher by number and year. Rows with the same cheque
// number belong together, and the cheque counts as settled when their debits and credits cancel
// out. A t1 of 0 means no detail account.
struct ChequeRow {
    int sno;
    const char* year;
    int kol;
    const char* chno;
    const char* edate;
    std::int64_t bed;
    std::int64_t bes;
    int t1 = 0;
};

// The notes accounts as the book configures them: neither the shipped codes nor 13 and 40.
constexpr int kDar = 1120;
constexpr int kPar = 2120;

void enter(db::Connection& book, const std::vector<Voucher>& vouchers, const std::vector<ChequeRow>& rows)
{
    const std::string yes = report_texts::kYes;
    for (const auto& v : vouchers) {
        db::Query h(book);
        h.sql().add("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\")"
                    " values (:s, :d, 0, 0, 'cheques', :y, :u, :t, :f)");
        h.param("s") = std::int64_t(v.sno);
        h.param("d") = std::string(v.date);
        h.param("y") = std::string(v.year);
        // Exactly one of the three flags receives the yes text and the other two stay empty, so a
        // voucher is never in two states.
        h.param("u") = std::string(v.state == 'u' ? yes : "");
        h.param("t") = std::string(v.state == 't' ? yes : "");
        h.param("f") = std::string(v.state == 'f' ? yes : "");
        h.exec_sql();
    }
    // Counts on through the whole call instead of restarting per voucher, so no two rows of one
    // call share a row number.
    int rno = 1;
    for (const auto& r : rows) {
        db::Query b(book);
        b.sql().add("insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"des\", \"bed\", \"bes\", \"ch#\", \"edate\")"
                    " values (:s, :y, :r, :k, 1, :t1, 0, :des, :bed, :bes, :ch, :e)");
        b.param("s") = std::int64_t(r.sno);
        b.param("y") = std::string(r.year);
        b.param("r") = std::int64_t(rno++);
        b.param("k") = std::int64_t(r.kol);
        b.param("t1") = std::int64_t(r.t1);
        b.param("des") = std::string("cheque ") + r.chno;
        b.param("bed") = r.bed;
        b.param("bes") = r.bes;
        b.param("ch") = std::string(r.chno);
        b.param("e") = std::string(r.edate);
        b.exec_sql();
    }
}

// Each row the report host bound as "cheque:voucher:debit:credit", in the order bound.
Lines bound(Program& prog)
{
    Lines out;
    // Picks columns 6, 0, 4 and 5 of the bound row; the second sample cheque gives "B200:1:700:0".
    // A change in the report's column order must be followed here.
    for (const auto& row : prog.frmReport.IRep->rows().rows)
        out.push_back(db::to_text(row[6]) + ":" + db::to_text(row[0]) + ":" + db::to_text(row[4]) + ":"
                      + db::to_text(row[5]));
    return out;
}

// A moment of the local day, noon.
std::chrono::system_clock::time_point local_day(int year, int month, int day)
{
    // The C structure counts years from 1900 and months from 0, so 15 March 2021 becomes 121, 2,
    // 15. Noon keeps the date clear of midnight, and -1 lets mktime work out daylight saving.
    std::tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void configure_notes_accounts(Program& prog)
{
    test_support::exec(prog.dmHoruf.ADOConnection,
                       "update \"controls_velmoran\" set \"dar\" = " + std::to_string(kDar) + ", \"par\" = " + std::to_string(kPar));
    // The running program has its account codes in frmMain already, so they are loaded again after
    // the table changes; otherwise the reports would go on using the earlier ones.
    prog.frmMain.Init_DarPar();
}

// ---- the cheque list -------------------------------------------------------------------

class ChequeListTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        // A failed assertion in the base SetUp returns from that function alone, so both outcomes
        // are checked before prog is used.
        if (IsSkipped() || HasFatalFailure()) return;
        configure_notes_accounts(*prog);
        // The rows are built around balances. A100 takes in 500 and gives out 500, so nothing is
        // left. H900 takes in 800 in year 04 and gives it out in 05, so it is settled over both
        // years but not within 05 alone.
        enter(prog->dmHoruf.ADOConnection,
              {
                  { 1, "05", "05/01/10", 't' },
                  { 2, "05", "05/02/05", 'f' },
                  { 3, "05", "05/03/01", 't' },
                  { 4, "05", "05/03/20", 'u' },
                  { 1, "04", "04/11/01", 'f' },
              },
              {
                  { 1, "05", kDar, "A100", "05/04/10", 500, 0 },      // received ...
                  { 2, "05", kDar, "A100", "05/04/10", 0, 500 },      // ... and cleared: settled
                  { 1, "05", kDar, "B200", "05/05/01", 700, 0, 101 },
                  { 3, "05", kDar, "C300", "05/06/01", 0, 0 },        // one row of two zeros settles it
                  { 3, "05", kDar, "D400", "  /  /  ", 900, 0 },      // returned, no due date
                  { 2, "05", kDar, "Z900", "  /  /  ", 0, 0 },        // returned, nothing on it
                  { 3, "05", kPar, "P500", "05/04/20", 0, 300 },
                  { 4, "05", kDar, "E600", "05/04/01", 100, 0 },      // incomplete voucher
                  { 1, "04", kDar, "F700", "05/01/15", 400, 0 },
                  { 1, "04", kDar, "H900", "05/02/01", 800, 0 },      // received last year ...
                  { 3, "05", kDar, "H900", "05/02/01", 0, 800 },      // ... cleared this year
                  { 3, "05", kDar, "", "05/04/01", 50, 0 },           // no cheque number
                  { 2, "05", 1113, "G800", "05/04/01", 60, 0 },       // the shipped receivable code
              });
        // Being listed in this table by cheque number is what makes D400 and Z900 returned
        // cheques; their rows in the book do not say so.
        exec_on_book("insert into \"bargashti\" (\"c#\") values ('D400')");
        exec_on_book("insert into \"bargashti\" (\"c#\") values ('Z900')");
        // Registered once although the tests open the report many times.
        services.close_modal_with("frmReport", ui::ModalResult::Cancel, true);
        // Chooses the receivable account (false) or the payable one (true). It is set while the
        // window is closed, before show(), and the payable test keeps to the same order.
        frm().boolpar = false;
        frm().show();
        frm().activate();
        frm().rbCHNo.set_checked(true);
    }
    void exec_on_book(const std::string& sql) { test_support::exec(prog->dmHoruf.ADOConnection, sql); }
    TfrmSPar& frm() { return prog->frmSPar; }
    std::string param(const std::string& name) { return prog->frmReport.IRep->parameter(name); }
    Lines run()
    {
        frm().btnShowMoein.user_click();
        expect_no_errors();
        EXPECT_TRUE(frm().btnShowMoein.enabled());
        Lines rows = bound(*prog);
        // Sorting makes the expected lists independent of the report's own order, which this
        // helper therefore does not check.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(ChequeListTest, ListsUnsettledChequesOfTheConfiguredAccountByEachFilter)
{
    TfrmSPar& w = frm();
    // Year 05 has vouchers 1 to 4, so the range is prefilled from 1 to 4.
    EXPECT_EQ(w.txtSU.text(), "4");   // the largest voucher number of the year
    EXPECT_EQ(w.txtSF.text(), "1");
    EXPECT_TRUE(w.rbBoth.checked());
    EXPECT_EQ(w.cmbTno.items().count(), 3);   // the level-1 detail accounts, no placeholder

    struct Case {
        const char* what;
        std::function<void()> set;
        Lines rows;
    };
    // D400 and Z900 turn up only in the returned cases, and E600, on an incomplete voucher, in
    // none. With permanent vouchers alone, A100 would show just its 500 credit and H900 its 800
    // debit, yet neither is expected: that filter picks rows but does not change the balance. The
    // current-year filter does change it, which is why H900 appears there.
    const std::vector<Case> cases = {
        { "every year, settled cheques left out", [] {}, { "B200:1:700:0", "F700:1:400:0" } },
        { "settled cheques shown", [&] { w.chkWithZero.set_checked(true); },
          { "A100:1:500:0", "A100:2:0:500", "B200:1:700:0", "C300:3:0:0", "F700:1:400:0", "H900:1:800:0",
            "H900:3:0:800" } },
        // This year alone, the cheque of last year has only moved out of the account.
        { "current year only", [&] { w.chkSYear.set_checked(true); }, { "B200:1:700:0", "H900:3:0:800" } },
        { "permanent vouchers", [&] { w.rbFix.set_checked(true); }, { "F700:1:400:0" } },
        { "one detail account",
          [&] {
              // B200 is the one row entered with detail account 101.
              w.chkTafsil.set_checked(true);
              w.cmbTno.set_text("101");
          },
          { "B200:1:700:0" } },
        { "by due date",
          [&] {
              // The page decides which date is filtered, so it is chosen before typing. Only month
              // and day are typed. The upper end 0501 equals B200's due date, 05/05/01, which
              // shows that the last day is included.
              w.TabControl1.choose_page(w.TabSheet3);
              type_into(w.txtDF, "0101");
              type_into(w.txtDU, "0501");
          },
          { "B200:1:700:0", "F700:1:400:0" } },
        { "by voucher date",
          [&] {
              // Vouchers 1 and 2 of year 05 fall between 05/01/01 and 05/02/30. Both rows of A100
              // are inside and cancel out, leaving B200.
              w.TabControl1.choose_page(w.TabSheet2);
              type_into(w.txtDF, "0101");
              type_into(w.txtDU, "0230");
          },
          { "B200:1:700:0" } },
        { "returned cheques, due date or not", [&] { w.chkBargashti.set_checked(true); }, { "D400:3:900:0" } },
        { "returned cheques with nothing on them",
          [&] {
              // Z900 has zero on both sides, so it needs the settled-cheques box as well as the
              // returned one.
              w.chkBargashti.set_checked(true);
              w.chkWithZero.set_checked(true);
          },
          { "D400:3:900:0", "Z900:2:0:0" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closing and showing restores the voucher-state choice: B200, on a temporary voucher, is
        // expected again after the permanent case. The four check boxes are cleared by hand below
        // so that no case inherits them.
        w.close();
        w.show();
        w.TabControl1.choose_page(w.TabSheet1);
        for (auto* box : { &w.chkWithZero, &w.chkSYear, &w.chkTafsil, &w.chkBargashti })
            box->set_checked(false);
        c.set();
        EXPECT_EQ(run(), c.rows);
    }
    // These belong to the last report run, which used the voucher range 1 to 4. The two-digit year
    // "05" is printed as 1405.
    EXPECT_EQ(param("asnad"), tx::asnadDar);
    EXPECT_EQ(param("b1"), tx::bSanad);
    EXPECT_EQ(param("a1"), "1");
    EXPECT_EQ(param("a2"), "4");
    EXPECT_EQ(param("year"), "1405");
}

TEST_F(ChequeListTest, PayableListAndChequeNumberListReadTheirAccountInEveryYear)
{
    frm().close();
    frm().boolpar = true;
    frm().show();
    EXPECT_EQ(run(), Lines { "P500:3:0:300" });
    EXPECT_EQ(param("asnad"), tx::asnadPar);

    frm().close();
    frm().boolpar = false;
    frm().show();
    struct Case {
        const char* number;
        bool with_zero;
        Lines rows;
    };
    // F700 lies in year 04 and is still found while the book is in 05. A100 is settled, so it
    // stays out until the box for settled cheques is ticked.
    for (const auto& c : { Case { "F700", false, { "F700:1:400:0" } }, Case { "A100", false, {} },
                           Case { "A100", true, { "A100:1:500:0", "A100:2:0:500" } } }) {
        SCOPED_TRACE(c.number);
        frm().chkWithZero.set_checked(c.with_zero);
        // Choosing TabSheet4 asks for the number and runs the report at once, so the answer has to
        // be waiting before the page changes.
        services.answer_input(std::string(c.number));
        frm().TabControl1.choose_page(frm().TabSheet4);
        expect_no_errors();
        // Compared without sorting, so the order of the two A100 rows is checked as well.
        EXPECT_EQ(bound(*prog), c.rows);
        EXPECT_EQ(param("a1"), c.number);
        // Going back to the first page makes the next choice of TabSheet4 a real page change,
        // which is what triggers the question.
        frm().TabControl1.choose_page(frm().TabSheet1);
    }
    // No number given: nothing runs.
    services.clear_record();
    services.answer_input(std::nullopt);
    frm().TabControl1.choose_page(frm().TabSheet4);
    EXPECT_TRUE(services.shown_forms().empty());
}

TEST_F(ChequeListTest, MissingRangesAndAnUnsetAccountAreWarnings)
{
    TfrmSPar& w = frm();
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string warning;
    };
    // The account case stands last because it blanks a field of frmMain, which closing and showing
    // this window does not restore.
    const std::vector<Case> cases = {
        { "no first voucher", [&] { type_into(w.txtSF, ""); }, report_texts::kEnterSanads },
        { "untouched dates", [&] { w.TabControl1.choose_page(w.TabSheet2); }, report_texts::kEnterDate },
        { "receivable code not set", [&] { prog->frmMain.strDaryaftaniCode = ""; }, tx::noDarCode },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.close();
        w.show();
        w.TabControl1.choose_page(w.TabSheet1);
        services.clear_record();
        c.set();
        w.btnShowMoein.user_click();
        // Comparing the whole list also proves that one warning ends the run and no second one
        // follows.
        EXPECT_EQ(messages(), Lines { c.warning });
        EXPECT_TRUE(w.btnShowMoein.enabled());
        EXPECT_EQ(services.shown_forms(), Lines {});
    }
}

// ---- the due-cheque report and the alert after login ------------------------------------

// The first days of Esfand 1399 to the first of 1400: today is 99/12/25 (15 March 2021).
const std::vector<Voucher> kDueVouchers = {
    { 10, "99", "99/12/01", 't' },
    { 11, "99", "99/12/10", 't' },
    { 5, "98", "98/12/01", 'f' },
};
// With today at 99/12/25, ten days reach 00/01/05: five to the end of Esfand, which has 30 days in
// 1399, and five into 1400. P2 on 00/01/04 is inside and P3 on 00/01/06 is one day out. As plain
// text "00/..." sorts before "99/...", so a simple string comparison of dates would get this
// wrong.
const std::vector<ChequeRow> kDueRows = {
    { 10, "99", kPar, "P1", "99/12/25", 0, 100 },   // due today
    { 10, "99", kPar, "P2", "00/01/04", 0, 200 },   // due in 1400
    { 10, "99", kPar, "P3", "00/01/06", 0, 300 },   // after the ten days
    { 10, "99", kPar, "P4", "99/12/24", 0, 400 },   // due yesterday
    { 10, "99", kPar, "P5", "99/12/28", 0, 500 },   // issued ...
    { 11, "99", kPar, "P5", "99/12/28", 500, 0 },   // ... and passed
    { 5, "98", kPar, "P6", "00/01/02", 0, 600 },    // of an earlier year
    { 10, "99", kDar, "R1", "99/12/27", 700, 0 },
    { 10, "99", 2111, "P7", "99/12/26", 0, 800 },   // the shipped payable code
};

class DueChequeTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        configure_notes_accounts(*prog);
        enter(prog->dmHoruf.ADOConnection, kDueVouchers, kDueRows);
        // The clock and the current year are both moved to 1399, before the window is shown,
        // because the report depends on the date for its span and on the year for its vouchers.
        services.set_now(local_day(2021, 3, 15));
        prog->frmMain.strCurrentYear = "99";
        prog->frmMain.RepTitle = "شركت نمونه";
        frm().show();
    }
    TfrmExpiredCheqs& frm() { return prog->frmExpiredCheqs; }
};

TEST_F(DueChequeTest, ReportsTheYearsChequesDueWithinTheDaysAcrossTheNewYear)
{
    // Every expected row rests on this date, so the test stops here if the clock or its conversion
    // to the Persian calendar is off.
    ASSERT_EQ(today(), "99/12/25");
    services.close_modal_with("frmReport", ui::ModalResult::Cancel, true);
    TfrmExpiredCheqs& w = frm();
    w.rbPar.set_checked(true);
    type_into(w.txtN_Day, "10");
    w.btnShow.user_click();
    expect_no_errors();
    // P4 was due yesterday, P5 is balanced by its 500 debit, P6 belongs to year 98 and P7 to
    // another account. The lines are not sorted, so the order counts too.
    EXPECT_EQ(bound(*prog), (Lines { "P1:10:0:100", "P2:10:0:200" }));
    const auto param = [&](const char* name) { return prog->frmReport.IRep->parameter(name); };
    EXPECT_EQ(param("title"), "شركت نمونه");
    EXPECT_EQ(param("asnad"), std::string(tx::dueParHead) + "10 " + tx::day + " ");
    EXPECT_EQ(param("a1"), "99/12/25");
    EXPECT_EQ(param("a2"), std::string("10 ") + tx::day);
    EXPECT_EQ(param("b1"), tx::bEDate);
    // The century follows from the two digits: "99" becomes 1399, while the cheque list test gets
    // 1405 from "05".
    EXPECT_EQ(param("year"), "1399");
    EXPECT_TRUE(w.btnShow.enabled());

    // The day count stays at 10 from the first run; only the side changes, and R1, due on
    // 99/12/27, is the one receivable row.
    w.rbDar.set_checked(true);
    w.btnShow.user_click();
    EXPECT_EQ(bound(*prog), Lines { "R1:10:700:0" });
    EXPECT_EQ(param("asnad"), std::string(tx::dueDarHead) + "10 " + tx::day);

    // The label shows the day five days ahead: the last of Esfand in a leap year.
    services.clear_record();
    w.Label1.click();
    EXPECT_EQ(messages(), Lines { "99/12/30" });
}

TEST_F(DueChequeTest, BadChoicesAndDayCountsAreWarningsAndRunNothing)
{
    TfrmExpiredCheqs& w = frm();
    services.clear_record();
    w.btnShow.user_click();
    EXPECT_EQ(messages(), Lines { tx::chooseDarPar });

    w.rbPar.set_checked(true);
    struct Case {
        const char* days;
        const char* warning;
    };
    // 3651 is an ordinary number above the limit. 99999999999 does not fit in 32 bits and must
    // still be reported as too many days, not as text that is no whole number.
    for (const auto& c : { Case { "", tx::needDays }, Case { "abc", tx::daysNotWhole }, Case { "1.5", tx::daysNotWhole },
                           Case { "3651", tx::daysTooMany }, Case { "99999999999", tx::daysTooMany } }) {
        SCOPED_TRACE(c.days);
        services.clear_record();
        type_into(w.txtN_Day, c.days);
        w.btnShow.user_click();
        EXPECT_EQ(messages(), Lines { c.warning });
        EXPECT_EQ(services.shown_forms(), Lines {});
        EXPECT_TRUE(w.btnShow.enabled());
    }
    services.clear_record();
    // The day count is made valid again so that the empty account code is the only thing left to
    // stop the report.
    prog->frmMain.strPardakhtaniCode = "";
    type_into(w.txtN_Day, "10");
    w.btnShow.user_click();
    EXPECT_EQ(messages(), Lines { tx::noParCode });
}

// Built on ProgramTest because the alert is part of logging in: setup goes as far as the first
// display and each test performs the login itself.
class DueChequeAlertTest : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
        start();
        first_display();
        // Stored before the login and without calling Init_DarPar, so the alert has to work with a
        // code that the program loads by itself.
        test_support::exec(prog->dmHoruf.ADOConnection,
                           "update \"controls_velmoran\" set \"par\" = " + std::to_string(kPar));
        enter(prog->dmHoruf.ADOConnection, kDueVouchers, kDueRows);
        services.set_now(local_day(2021, 3, 15));
        prog->frmMain.myIniFile.write_string("Setting", "title", "شركت نمونه");
        // The flag is the tests' proof that the login got past the alert, whatever the alert did.
        services.on_modal("frmMain", [this](forms::Form& main) {
            main_shown = true;
            static_cast<TfrmMain&>(main).N78.click();
            return ui::ModalResult::None;
        });
    }
    void log_in_with_days(const std::string& days)
    {
        // The day count is read from the settings during the login, so it has to be in the file
        // before the first key is typed.
        ini::IniFile(settings_file()).write_string("Setting", "cheq", days);
        TfrmPass& login = prog->frmPass;
        login.txtID.set_focus();
        login.type_text("1\r");
        login.txtPass.set_focus();
        login.type_text("1234\r");
        services.advance(2000);
        services.advance(300);
    }
    bool main_shown = false;
};

TEST_F(DueChequeAlertTest, ShowsEveryYearsPayableChequesDueThenTheMainWindow)
{
    Lines rows;
    std::string title;
    // Rows and title are copied while the report is open, from inside its own script, and compared
    // once the login has finished.
    services.on_modal("frmReport", [&](forms::Form&) {
        rows = bound(*prog);
        title = prog->frmReport.IRep->parameter("title");
        return ui::ModalResult::Cancel;
    });
    log_in_with_days("10");
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    std::sort(rows.begin(), rows.end());
    // P6 from year 98 is included here, unlike in the due-cheque window, which keeps to the
    // current year. P3 to P5 and P7 stay out for the same reasons as there.
    EXPECT_EQ(rows, (Lines { "P1:10:0:100", "P2:10:0:200", "P6:5:0:600" }));
    EXPECT_EQ(title, "شركت نمونه");
    EXPECT_TRUE(prog->frmAlarmExpired.chkShow.checked());
    EXPECT_TRUE(prog->frmAlarmExpired.txtN_Day.enabled());
    EXPECT_EQ(prog->frmAlarmExpired.txtN_Day.text(), "10");
    EXPECT_TRUE(main_shown);
}

TEST_F(DueChequeAlertTest, AFailingAlertIsShownAndTheLoginGoesOn)
{
    // Without its report file the payable alert cannot open. The file is removed before the login
    // so that the failure happens in the middle of it.
    std::filesystem::remove(prog->frmReport.report_path("s_pardakht"));
    log_in_with_days("10");
    // Exactly one error is expected, and the main window must open all the same.
    EXPECT_EQ(services.take_errors().size(), 1U);
    EXPECT_TRUE(main_shown);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// An empty message list means the login passes without any notice.
struct AlertDays {
    const char* name;
    const char* days;
    Lines messages;
};

class DueChequeAlertDays : public DueChequeAlertTest, public ::testing::WithParamInterface<AlertDays> { };

TEST_P(DueChequeAlertDays, ShowNoReportAndTheLoginGoesOn)
{
    log_in_with_days(GetParam().days);
    // The full list is compared, so the negative case also proves that nothing at all is said.
    EXPECT_EQ(services.message_texts(), GetParam().messages);
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    EXPECT_TRUE(main_shown);
    // Other windows may be on record, so each entry is checked against the report's name instead
    // of expecting an empty list.
    for (const auto& shown : services.shown_forms())
        EXPECT_NE(shown, "frmReport");
}

// A negative count ends the window before today: nothing falls due in it.
INSTANTIATE_TEST_SUITE_P(BadOrEmpty, DueChequeAlertDays,
                         ::testing::Values(AlertDays { "NotWhole", "abc", { tx::daysNotWhole } },
                                           AlertDays { "TooMany", "5000", { tx::daysTooMany } },
                                           AlertDays { "Negative", "-3", {} }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
