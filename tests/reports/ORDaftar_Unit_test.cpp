/*
 * Runs the general ledger form over a small book in the database and compares the rows bound to
 * the report host with rows computed again from the same vouchers. The fixture enters the book and
 * opens the form; a test then sets account, voucher, year, state or date filters, clicks a run
 * button and reads the result from the host. Warnings and failed runs are read from the messages
 * and errors the fixture's services record.
 */
#include "book_fixture.h"
#include "reports/ReportTexts.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/report_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Voucher 2 enters its 1111 credits as 300000 then 20000, so ordering by credit differs from entry
// order. Voucher 3 is incomplete and does not balance (50000 against 40000). Number 1 occurs in
// both years, so a voucher is identified by year and number together.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Temporary, { { 1111, 1, 1000000, 0, "capital in" }, { 3111, 1, 0, 1000000, "capital" } } },
    { 2, "05", "05/02/05", State::Permanent,
      { { 1111, 1, 0, 300000, "rent paid" }, { 5111, 1, 300000, 0, "rent" }, { 1111, 1, 0, 20000, "fee" }, { 5111, 1, 20000, 0, "fee" } } },
    { 3, "05", "05/02/20", State::Incomplete, { { 1111, 1, 50000, 0, "sale" }, { 4111, 1, 0, 40000, "sale" } } },
    { 4, "05", "05/03/01", State::Temporary, { { 1112, 1, 200000, 0, "deposit" }, { 1111, 1, 0, 200000, "deposit" } } },
    { 1, "04", "04/12/01", State::Permanent, { { 1111, 1, 7000000, 0, "old year" }, { 3111, 1, 0, 7000000, "old year" } } },
};

class Ledger : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself before it uses the program.
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        prog->frmORDaftar.show();
    }

    void accounts(const std::string& from, const std::string& to)
    {
        prog->frmORDaftar.cmbKno.set_text(from);
        prog->frmORDaftar.cmbKnoU.set_text(to);
    }

    // The ledger's rows, computed from the book: year, voucher, credit ascending.
    Rows expected(int from, int to, const std::function<bool(const Voucher&)>& keep) const
    {
        // The first three fields are the sort key, the fourth is the row as the host should bind
        // it, with amounts as plain digits. The sort below is stable, so lines with equal keys
        // keep their book order.
        std::vector<std::tuple<std::string, int, std::int64_t, std::vector<std::string>>> rows;
        for (const auto& v : book)
            if (v.state != State::Incomplete && keep(v))
                for (const auto& l : v.lines)
                    if (l.kol >= from && l.kol <= to)
                        rows.emplace_back(v.year, v.sno, l.bes,
                                          std::vector<std::string> { std::to_string(l.kol), l.des, std::to_string(l.bed),
                                                                     std::to_string(l.bes), std::to_string(v.sno), v.date });
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) < std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
        });
        Rows out;
        for (auto& r : rows)
            out.push_back(std::get<3>(r));
        return out;
    }

    Rows printed()
    {
        Rows out;
        for (auto r : bound_rows(*prog)) {
            r.pop_back();   // the account name
            out.push_back(r);
        }
        return out;
    }
};

TEST_F(Ledger, RowByRowInYearVoucherAndCreditOrder)
{
    TfrmORDaftar& w = prog->frmORDaftar;
    EXPECT_TRUE(w.cmbKno.focused());
    EXPECT_EQ(w.txtSU.text(), "4");
    accounts("1111", "3111");
    w.txtSF.set_text("2");
    w.btnShowDafKol.user_click();
    ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    // Accounts 1111 to 3111 take in 1112 but not 5111. Starting at voucher 2 leaves its credits of
    // 20000 and 300000, then voucher 4's 1112 line with credit 0 and its 1111 line with credit
    // 200000.
    EXPECT_EQ(printed(), expected(1111, 3111, [](const Voucher& v) { return v.year == "05" && v.sno >= 2; }));
    EXPECT_EQ(w.txtSF.text(), "1");   // back to 1 after every run
    EXPECT_EQ(prog->frmReport.IRep->name(), "Daftko");
    EXPECT_EQ(prog->frmReport.IRep->parameter("S1"), "2");
    EXPECT_TRUE(prog->frmReport.btnRizTafsilDaftar.visible());
    EXPECT_TRUE(w.btnShowDafKol.enabled());

    // The layout groups by account with a running balance that restarts per account.
    const auto& doc = prog->frmReport.Viewer.document();
    // Row 0 is the header of account 1111, so its lines start at row 1: a credit of 20000 gives
    // -20,000, and the next one of 300000 gives -320,000.
    const auto& first = doc.pages[0].rows;
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0].kind, report::RowKind::GroupHeader);
    EXPECT_EQ(first[1].cells[5], "-20,000");
    EXPECT_EQ(first[2].cells[5], "-320,000");
}

TEST_F(Ledger, StateYearsAndDatesSelectAsTheFilterSays)
{
    TfrmORDaftar& w = prog->frmORDaftar;
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool(const Voucher&)> keep;
    };
    const std::vector<Case> cases = {
        { "temporary", [&] { w.rbTemp.set_checked(true); }, [](const Voucher& v) { return v.year == "05" && v.state == State::Temporary; } },
        { "permanent", [&] { w.rbFix.set_checked(true); }, [](const Voucher& v) { return v.year == "05" && v.state == State::Permanent; } },
        { "two years", [&] { w.rbtnYearsFU.set_checked(true); w.txtFYear.set_text("1404"); w.txtUYear.set_text("1405"); },
          [](const Voucher&) { return true; } },
        { "dates", [&] { w.TabControl1.choose_page(w.TabSheet2); w.txtDF.set_text("05/02/01"); w.txtDU.set_text("05/03/30"); },
          [](const Voucher& v) { return v.year == "05" && v.date >= "05/02/01"; } },
        { "from code above to code", [&] { accounts("3111", "1111"); }, [](const Voucher&) { return false; } },
    };
    // Reopening has to clear the state choice, which the loop does not reset: the two years case
    // follows permanent and expects both states. Each case's own settings come after the defaults,
    // so the reversed account range replaces 1111 to 1111.
    for (const auto& c : cases) {
        w.close();
        w.show();
        EXPECT_EQ(w.cmbKno.text(), "");   // closing emptied the account boxes
        w.TabControl1.choose_page(w.TabSheet1);
        w.rbtnCurrentYear.set_checked(true);
        accounts("1111", "1111");
        c.set();
        w.btnShowDafKol.user_click();
        ASSERT_TRUE(services.errors().empty()) << c.what << ": " << services.errors().front();
        EXPECT_EQ(printed(), expected(1111, 1111, c.keep)) << c.what;
    }
}

TEST_F(Ledger, AggregatedGivesOneLinePerVoucherAndAccount)
{
    TfrmORDaftar& w = prog->frmORDaftar;
    accounts("1111", "5111");
    w.btnTajmii.user_click();
    ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    // Sums are keyed by voucher and account: voucher 2's four lines become 1111 with credit 320000
    // and 5111 with debit 320000. No account test is needed, as 1111 to 5111 spans the whole book.
    std::map<std::pair<int, int>, std::pair<std::int64_t, std::int64_t>> want;
    for (const auto& v : book)
        if (v.year == "05" && v.state != State::Incomplete)
            for (const auto& l : v.lines) {
                want[{ v.sno, l.kol }].first += l.bed;
                want[{ v.sno, l.kol }].second += l.bes;
            }
    std::map<std::pair<int, int>, std::pair<std::int64_t, std::int64_t>> got;
    std::vector<std::pair<int, int>> printed_order;
    for (const auto& r : bound_rows(*prog)) {
        EXPECT_EQ(r[1], "voucher " + r[4]);   // the voucher's own description
        got[{ std::stoi(r[4]), std::stoi(r[0]) }] = { std::stoll(r[2]), std::stoll(r[3]) };
        printed_order.emplace_back(std::stoi(r[4]), std::stoi(r[0]));
    }
    EXPECT_EQ(got, want);
    // Both engines print a year's lines by voucher, then account.
    EXPECT_TRUE(std::is_sorted(printed_order.begin(), printed_order.end()));
}

TEST_F(Ledger, AccountBoxesLookUpAndWarn)
{
    TfrmORDaftar& w = prog->frmORDaftar;
    w.btnShowDafKol.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kLedgerChooseKol);
    EXPECT_TRUE(w.cmbKno.focused());

    // The warning has just put the focus in this box, so Enter acts here: it looks up the name and
    // moves on to the upper box.
    w.cmbKno.set_text("1111");
    w.press(forms::Key::Enter);
    EXPECT_EQ(w.cmbKname.text(), "صندوق");
    EXPECT_TRUE(w.cmbKnoU.focused());
    w.cmbKnoU.set_text("777");
    w.press(forms::Key::Enter);
    EXPECT_EQ(w.cmbKnameU.text(), "");
    EXPECT_TRUE(w.cmbKnoU.focused());

    // A name typed with Persian yeh finds the account stored with Arabic yeh.
    w.cmbKnameU.set_focus();
    w.cmbKnameU.set_text("");
    w.type_text("\u0633\u0631\u0645\u0627\u06CC\u0647");
    w.press(forms::Key::Enter);
    EXPECT_EQ(w.cmbKnoU.text(), "3111");

    w.TabControl1.choose_page(w.TabSheet2);
    w.btnShowDafKol.user_click();
    EXPECT_EQ(services.last_message().text, report_texts::kEnterDate);
}

}  // namespace
