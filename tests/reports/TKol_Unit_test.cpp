/*
 * Drives the trial balance form through its filters and compares the code, debit and credit of
 * each bound row with sums computed again from the same vouchers. A test opens the form, sets
 * filters, clicks a run button and reads what the report host received. The general level runs
 * from the form itself; a button on the host switches the same form to the subsidiary level.
 * Warnings, a failed run, the laid-out document and the values offered on opening are checked as
 * well.
 */
#include "book_fixture.h"
#include "platform/report/amount_text.h"
#include "reports/ReportTexts.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Vouchers 4 and 5 move 200000 into account 1112 and out again, so it has a zero balance over year
// 05 but not under a single state, as one is temporary and the other permanent. Voucher 3 is
// incomplete and unbalanced, 50000 against 40000. Voucher 4 of year 05 and voucher 1 of year 04
// have lines on subsidiary 2 of account 1111.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Temporary, { { 1111, 1, 1000000, 0, "capital in" }, { 3111, 1, 0, 1000000, "capital" } } },
    { 2, "05", "05/02/05", State::Permanent, { { 5111, 1, 300000, 0, "rent" }, { 1111, 1, 0, 300000, "rent paid" } } },
    { 3, "05", "05/02/20", State::Incomplete, { { 1111, 1, 50000, 0, "sale" }, { 4111, 1, 0, 40000, "sale" } } },
    { 4, "05", "05/03/01", State::Temporary, { { 1112, 1, 200000, 0, "deposit" }, { 1111, 2, 0, 200000, "deposit" } } },
    { 5, "05", "05/03/15", State::Permanent, { { 1111, 1, 200000, 0, "withdrawal" }, { 1112, 1, 0, 200000, "withdrawal" } } },
    { 1, "04", "04/12/01", State::Permanent, { { 1111, 2, 7000000, 0, "old year" }, { 3111, 1, 0, 7000000, "old year" } } },
    { 2, "04", "04/12/05", State::Temporary, { { 5111, 1, 90000, 0, "old rent" }, { 1111, 1, 0, 90000, "old rent" } } },
};

// SetUp enters the book but leaves the form closed, so a test can still change the current year
// before show fills the boxes.
class TrialBalance : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        db::Query q(prog->dmHoruf.ADOConnection);
        q.sql().add("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\")"
                    " values (2, 'petty cash', 1111, '', 0, 1, 0)");
        q.exec_sql();
    }

    // Code, debit and credit of every row the host bound.
    Rows printed()
    {
        Rows out;
        for (const auto& r : bound_rows(*prog))
            out.push_back({ r[0], r[2], r[3] });
        return out;
    }

    // The map is ordered by code, so the report must list its rows in ascending code order to
    // match. Without with_zero an account whose debit equals its credit is dropped: 1112 with
    // 200000 on both sides gives no row, while 1111 gives 1200000 and 500000, both sums in full
    // and not their difference.
    static Rows expected(const std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>& sums, bool with_zero)
    {
        Rows out;
        for (const auto& [code, s] : sums)
            if (with_zero || s.first != s.second)
                out.push_back({ std::to_string(code), std::to_string(s.first), std::to_string(s.second) });
        return out;
    }
};

TEST_F(TrialBalance, GeneralLevelSumsWhatTheFilterSelects)
{
    TfrmTKol& w = prog->frmTKol;
    w.show();
    EXPECT_EQ(w.txtSU.text(), "5");   // the largest voucher number of the year
    EXPECT_EQ(w.txtSF.text(), "1");
    EXPECT_TRUE(w.rbBoth.checked());
    EXPECT_TRUE(w.rbtnCurrentYear.checked());

    auto by_kol = [](const Line& l) { return std::int64_t(l.kol); };
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool(const Voucher&)> keep;
        bool with_zero = false;
    };
    // The by date case has to stay last, since the checks after the loop read the layout and
    // parameters of the final run. Years are stored as two digits, so 1398 to 1405 becomes 98 to
    // 05, where a plain comparison of the digits would select nothing.
    const std::vector<Case> cases = {
        { "both states of the year", [] {}, [](const Voucher& v) { return v.year == "05"; } },
        { "temporary only", [&] { w.rbTemp.set_checked(true); },
          [](const Voucher& v) { return v.year == "05" && v.state == State::Temporary; } },
        { "permanent only", [&] { w.rbFix.set_checked(true); },
          [](const Voucher& v) { return v.year == "05" && v.state == State::Permanent; } },
        { "zero balances shown", [&] { w.chkWithZero.set_checked(true); }, [](const Voucher& v) { return v.year == "05"; },
          true },
        { "voucher range", [&] { w.txtSF.set_text("2"); w.txtSU.set_text("4"); },
          [](const Voucher& v) { return v.year == "05" && v.sno >= 2 && v.sno <= 4; } },
        { "years 1404 to 1405, vouchers 1 to 2 of each",
          [&] { w.rbtnYearsFU.set_checked(true); w.txtFYear.set_text("1404"); w.txtUYear.set_text("1405"); w.txtSU.set_text("2"); },
          [](const Voucher& v) { return v.sno <= 2; } },
        { "a range that reaches 1405 from the 1390s takes the years between",
          [&] { w.rbtnYearsFU.set_checked(true); w.txtFYear.set_text("1398"); w.txtUYear.set_text("1405"); },
          [](const Voucher&) { return true; } },
        { "by date", [&] { w.TabControl1.choose_page(w.TabSheet2); w.txtDF.set_text("05/02/01"); w.txtDU.set_text("05/03/10"); },
          [](const Voucher& v) { return v.year == "05" && v.date >= "05/02/01" && v.date <= "05/03/10"; } },
    };
    // The loop resets the tab, year choice and zero box itself but relies on reopening for the
    // rest. The voucher range case leaves txtSF at 2, and the years case after it expects voucher
    // 1 again while setting only txtSU.
    for (const auto& c : cases) {
        w.close();
        w.show();
        w.TabControl1.choose_page(w.TabSheet1);
        w.rbtnCurrentYear.set_checked(true);
        w.chkWithZero.set_checked(false);
        c.set();
        w.btnShow.user_click();
        ASSERT_TRUE(services.errors().empty()) << c.what << ": " << services.errors().front();
        EXPECT_EQ(printed(), expected(sums(c.keep, by_kol), c.with_zero)) << c.what;
        EXPECT_TRUE(w.btnShow.enabled());
    }

    // The last run was by date: its layout and parameters follow the tab.
    EXPECT_EQ(prog->frmReport.IRep->name(), "KolD");
    EXPECT_EQ(prog->frmReport.IRep->parameter("Date1"), "05/02/01");
    EXPECT_EQ(prog->frmReport.IRep->parameter("year"), "05");
    EXPECT_TRUE(prog->frmReport.visible());
    EXPECT_FALSE(prog->frmReport.is_modal());
    EXPECT_TRUE(prog->frmReport.btnMoeinDaftar.visible());
}

// A header whose incomplete flag was never written (null, as another program may leave
// it) is as complete as one with the flag empty, and so is one whose flag holds only what
// the Persian collation ignores (a lone diacritic): not empty, yet equal to ''. One with
// the flag set stays out.
TEST_F(TrialBalance, AHeaderWhoseIncompleteFlagReadsEmptyCountsAsComplete)
{
    TfrmTKol& w = prog->frmTKol;
    w.show();
    // Both flags are written in turn to the same header, voucher 2 of year 05. If either made it
    // incomplete, account 5111 with its 300000 would vanish and the credit of 1111 would fall from
    // 500000 to 200000.
    for (const db::Value& flag : { db::Value(), db::Value(std::string("\xd9\x8e")) }) {
        db::Query q(prog->dmHoruf.ADOConnection);
        q.sql().add("update \"hs\" set \"ufix\" = :u where \"syear\" = '05' and \"s#\" = 2");
        q.param("u") = flag;
        q.exec_sql();
        w.btnShow.user_click();
        const std::string what = db::is_null(flag) ? "null" : "a lone diacritic";
        ASSERT_TRUE(services.errors().empty()) << what << ": " << services.errors().front();
        EXPECT_EQ(printed(), expected(sums([](const Voucher& v) { return v.year == "05"; },
                                           [](const Line& l) { return std::int64_t(l.kol); }),
                                      false))
            << what;
    }
}

// Lines still being typed sit under a number that has no header yet, in this year and
// under a year of their own: whether the statement reads the headers (a state or a date
// asked for) or the lines alone, they count nowhere.
TEST_F(TrialBalance, LinesWithoutAHeaderCountInNoFilter)
{
    // If these lines counted, the debit of 1111 would rise from 1200000 to 1200555, account 4111
    // would appear with 555, and the years case would add 777 to 5111.
    exec_all({
        "insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"t#1\", \"t#2\")"
        " values (9001, '05', 1, 1111, 1, 'typing', 555, 0, 0, 0), (9001, '05', 2, 4111, 1, 'typing', 0, 555, 0, 0),"
        " (3, '03', 1, 5111, 1, 'typing', 777, 0, 0, 0)",
    });
    TfrmTKol& w = prog->frmTKol;
    auto by_kol = [](const Line& l) { return std::int64_t(l.kol); };
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool(const Voucher&)> keep;
    };
    // The upper number is raised to 9999 so that 9001 lies inside the range. With a range ending
    // at 5 the number alone would shut those lines out, and the case would pass whatever the
    // statement did about headers.
    const std::vector<Case> cases = {
        { "the year's numbers, both states", [&] { w.txtSU.set_text("9999"); },
          [](const Voucher& v) { return v.year == "05"; } },
        { "temporary only", [&] { w.txtSU.set_text("9999"); w.rbTemp.set_checked(true); },
          [](const Voucher& v) { return v.year == "05" && v.state == State::Temporary; } },
        { "by date", [&] { w.TabControl1.choose_page(w.TabSheet2); w.txtDF.set_text("05/01/01"); w.txtDU.set_text("05/12/29"); },
          [](const Voucher& v) { return v.year == "05"; } },
        { "years 1403 to 1405",
          [&] { w.rbtnYearsFU.set_checked(true); w.txtFYear.set_text("1403"); w.txtUYear.set_text("1405"); w.txtSU.set_text("9999"); },
          [](const Voucher&) { return true; } },
    };
    for (const auto& c : cases) {
        w.close();
        w.show();
        w.TabControl1.choose_page(w.TabSheet1);
        w.rbtnCurrentYear.set_checked(true);
        c.set();
        w.btnShow.user_click();
        ASSERT_TRUE(services.errors().empty()) << c.what << ": " << services.errors().front();
        EXPECT_EQ(printed(), expected(sums(c.keep, by_kol), false)) << c.what;
    }
}

TEST_F(TrialBalance, ThePrintedDocumentCarriesHeadingNamesAndTotals)
{
    TfrmTKol& w = prog->frmTKol;
    w.show();
    w.btnShow.user_click();
    const auto& doc = prog->frmReport.Viewer.document();
    EXPECT_EQ(prog->frmReport.IRep->name(), "KolS");
    EXPECT_EQ(doc.pages[0].header[0].text, "Velmoran Test Firm");
    const auto& rows = doc.pages.back().rows;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().kind, report::RowKind::Total);
    // Every complete voucher of the year balances, so the totals agree.
    const auto all = sums([](const Voucher& v) { return v.year == "05"; }, [](const Line&) { return 0; });
    // The constant key gathers the year into one sum of 1700000 on each side. Without the 200000
    // that 1112 has on both, the printed totals are 1500000.
    std::int64_t bed = all.at(0).first - 200000;   // the zero-balance account 1112 is left out
    std::int64_t bes = all.at(0).second - 200000;
    EXPECT_EQ(rows.back().cells[2], report::amount_text(bed));
    EXPECT_EQ(rows.back().cells[3], report::amount_text(bes));
    EXPECT_EQ(doc.pages[0].rows[0].cells[1], "صندوق");   // the account's name from the chart
}

TEST_F(TrialBalance, SubsidiaryLevelFromTheHostAndBackToGeneral)
{
    TfrmTKol& w = prog->frmTKol;
    w.show();
    w.btnShow.user_click();
    // The host's button turns the same form over to the subsidiary level: the account panel and
    // the other run button appear, and the general run button goes.
    prog->frmReport.btnMoeinTaraz.user_click();
    EXPECT_TRUE(w.pnlK.visible());
    EXPECT_TRUE(w.btnShowMoein.visible());
    EXPECT_FALSE(w.btnShow.visible());
    EXPECT_TRUE(w.btnBackToTKol.visible());
    EXPECT_EQ(w.caption(), report_texts::kCaptionMoeinTaraz);

    // Without a general account the run stops at its warning.
    w.btnShowMoein.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kChooseKol);

    w.cmbKno.set_focus();
    w.cmbKno.set_text("1111");
    w.press(forms::Key::Enter);
    EXPECT_EQ(w.cmbKname.text(), "صندوق");
    EXPECT_TRUE(w.btnShowMoein.focused());
    w.btnShowMoein.user_click();
    EXPECT_EQ(prog->frmReport.IRep->name(), "MoinS");
    EXPECT_EQ(prog->frmReport.IRep->parameter("kc"), "1111");
    const auto by_moein = sums([](const Voucher& v) { return v.year == "05"; }, [](const Line& l) { return l.kol == 1111 ? l.moein : -1; });
    Rows want;
    // Lines of other accounts were gathered under -1, which the test for m > 0 drops. That leaves
    // subsidiary 1 of account 1111 with 1200000 and 300000, and subsidiary 2 with 0 and 200000.
    for (const auto& [m, s] : by_moein)
        if (m > 0 && s.first != s.second)
            want.push_back({ std::to_string(m), std::to_string(s.first), std::to_string(s.second) });
    EXPECT_EQ(printed(), want);

    // A code that is not in the chart empties the name and keeps the focus.
    w.cmbKno.set_focus();
    w.cmbKno.set_text("9999");
    w.press(forms::Key::Enter);
    EXPECT_EQ(w.cmbKname.text(), "");
    EXPECT_TRUE(w.cmbKno.focused());

    w.btnBackToTKol.user_click();
    EXPECT_EQ(prog->frmReport.IRep->name(), "KolS");
    EXPECT_FALSE(w.pnlK.visible());
    EXPECT_FALSE(w.btnBackToTKol.visible());
    EXPECT_EQ(w.caption(), report_texts::kCaptionTKol);
}

TEST_F(TrialBalance, ChecksStopTheRunAndAFailedRunGivesTheButtonBack)
{
    TfrmTKol& w = prog->frmTKol;
    w.show();
    w.txtSF.set_text("");
    w.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Warning);

    w.TabControl1.choose_page(w.TabSheet2);
    EXPECT_TRUE(w.pnlD.visible());
    EXPECT_FALSE(w.pnlS.visible());
    w.btnShow.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kEnterDate);

    w.TabControl1.choose_page(w.TabSheet1);
    w.txtSF.set_text("1");
    // The tab and voucher number are put right first, because the checks must pass before the run
    // can reach its missing layout. The failure is then recorded once, the button is usable and
    // the host stays hidden.
    std::filesystem::remove(source_folder().parent_path() / "Reports" / "KolS.rpt");   // the run fails
    w.btnShow.user_click();
    EXPECT_EQ(services.take_errors().size(), 1u);
    EXPECT_TRUE(w.btnShow.enabled());
    EXPECT_FALSE(prog->frmReport.visible());
}

TEST_F(TrialBalance, DateBoxesFixTheFiscalYearDigits)
{
    // In these masks 9 and 0 stand for digit positions, so a year digit that is 9 or 0 takes a
    // backslash to be literal. Year 05 escapes only its first digit, 90 and 99 escape both, and 84
    // needs none.
    const std::vector<std::pair<std::string, std::string>> cases = {
        { "05", "!\\05/99/00;1;_" }, { "90", "!\\9\\0/99/00;1;_" }, { "99", "!\\9\\9/99/00;1;_" }, { "84", "!84/99/00;1;_" },
    };
    for (const auto& [year, mask] : cases)
        EXPECT_EQ(year_date_mask(year), mask) << year;
    prog->frmTKol.show();
    prog->frmTKol.activate();
    EXPECT_EQ(prog->frmTKol.txtDF.edit_mask(), "!\\05/99/00;1;_");
}

TEST_F(TrialBalance, AYearWithoutVouchersOffersOneAsTheLastNumber)
{
    // The year has to change before show, which fills the voucher boxes from it. No voucher of
    // year 06 exists to give a largest number, so the upper box falls back to 1.
    prog->frmMain.strCurrentYear = "06";
    prog->frmTKol.show();
    EXPECT_EQ(prog->frmTKol.txtSU.text(), "1");
}

}  // namespace
