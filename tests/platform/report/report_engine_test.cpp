/*
 * Takes reports from their layout text to finished pages, and on to the viewer that shows and
 * prints them. The text is parsed into a report, rows are bound and checked against the aliases it
 * reads, parameters are set by name, and render or pages then lays the rows out with groups, sums
 * and running balances. Rows must be bound before laying out, and a viewer needs a source before
 * it can show anything. Most checks flatten the pages into rows and compare the cell texts. The
 * viewer tests also check that shown pages stay fixed until a refresh.
 */
#include "platform/report/amount_text.h"
#include "platform/report/html.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/viewer.h"
#include "platform/forms/form.h"
#include "platform/ui/scripted_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace {

using db::Value;
using report::RowKind;

// A ledger-like layout: grouped by account, sums and a running balance per account.
const char* kLedger = R"(# a small ledger
report ledger
page rows=50
parameter title Date
heading "{title}" size=14 bold
heading "Date: {Date}" align=start
column caption="Code" alias=k# width=8 align=center
column caption="Description" alias=CNAME width=30
column caption="Debit" alias=BDS width=12 amount sum
column caption="Credit" alias=bss width=12 amount sum
column caption="Balance" value="BDS-BSS" width=12 running reset=group
group alias=K# header="Account {K#} {Kname}" footer="Total of {Kname}"
total caption="Grand total"
footer "page {page} of {pages}"
)";

// The accounts come interleaved, so grouping has to bring their rows together. The credit of the
// last row is null: it prints as 0 and leaves the credits of account 2111 at 400,000. Some column
// names differ in case from the layout's aliases, as Cname does from CNAME.
db::Recordset ledger_rows()
{
    db::Recordset r;
    r.columns = { "K#", "Cname", "BDS", "BSS", "Kname" };
    r.rows = {
        { Value(std::int64_t(2111)), Value(std::string("loan")), Value(std::int64_t(0)), Value(std::int64_t(400000)), Value(std::string("payables")) },
        { Value(std::int64_t(1111)), Value(std::string("cash in")), Value(std::int64_t(1500000)), Value(std::int64_t(0)), Value(std::string("cash")) },
        { Value(std::int64_t(1111)), Value(std::string("cash out")), Value(std::int64_t(0)), Value(std::int64_t(250000)), Value(std::string("cash")) },
        { Value(std::int64_t(2111)), Value(std::string("repay")), Value(std::int64_t(100000)), Value(), Value(std::string("payables")) },
    };
    return r;
}

// The name has no effect on the layout but appears in the error messages. Holding the report by
// pointer lets a test destroy it while a viewer lives on.
std::unique_ptr<report::Report> open_text(const std::string& text, const std::string& name = "ledger")
{
    return std::make_unique<report::Report>(report::parse_definition(text, name));
}

// Rows are copied in page order, so the result stays valid after a temporary document is gone, as
// in all_rows(rep->render()).
std::vector<report::Row> all_rows(const report::Document& doc)
{
    std::vector<report::Row> rows;
    for (const auto& p : doc.pages)
        rows.insert(rows.end(), p.rows.begin(), p.rows.end());
    return rows;
}

// Just ReportError is turned into text; another exception type goes on to googletest and fails the
// test. The marker for no error differs from the messages expected, so a case that does not throw
// fails its comparison.
std::string message_of(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const report::ReportError& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(ReportEngine, GroupsSumsRunningBalancesAndTotalsByAliasWhateverTheCase)
{
    auto rep = open_text(kLedger);
    rep->SetDataSource(ledger_rows());
    // Comes after binding to show that discarding saved data leaves the bound rows in place.
    rep->DiscardSavedData();
    // Parameters are found without regard to case, here "TITLE" for the declared title.
    rep->GetItemByName("TITLE").AddCurrentValue("Firm");
    rep->GetItemByName("date").AddCurrentValue("05/01/31");

    const auto doc = rep->render();
    // The checks below index into the pages, so a wrong count has to stop the test here.
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].header[0].text, "Firm");
    EXPECT_TRUE(doc.pages[0].header[0].bold);
    EXPECT_EQ(doc.pages[0].header[1].text, "Date: 05/01/31");
    EXPECT_EQ(doc.pages[0].footer[0].text, "page 1 of 1");
    ASSERT_EQ(doc.columns.size(), 5u);
    EXPECT_EQ(doc.columns[4].caption, "Balance");

    using Cells = std::vector<std::string>;
    // Balance adds BDS-BSS row by row: 1,500,000 - 0 gives 1,500,000, then 0 - 250,000 brings it
    // to 1,250,000. Account 2111 goes from -400,000 by 100,000 to -300,000. Footers and the total
    // put their caption in the first cell and fill the sum columns alone, so the balance cell
    // stays blank.
    const std::vector<std::pair<RowKind, Cells>> expected = {
        { RowKind::GroupHeader, { "Account 1111 cash" } },
        { RowKind::Detail, { "1111", "cash in", "1,500,000", "0", "1,500,000" } },
        { RowKind::Detail, { "1111", "cash out", "0", "250,000", "1,250,000" } },
        { RowKind::GroupFooter, { "Total of cash", "", "1,500,000", "250,000", "" } },
        // The running balance starts again with the account; rows keep their order within it.
        { RowKind::GroupHeader, { "Account 2111 payables" } },
        { RowKind::Detail, { "2111", "loan", "0", "400,000", "-400,000" } },
        { RowKind::Detail, { "2111", "repay", "100,000", "0", "-300,000" } },
        { RowKind::GroupFooter, { "Total of payables", "", "100,000", "400,000", "" } },
        { RowKind::Total, { "Grand total", "", "1,600,000", "650,000", "" } },
    };
    const auto rows = all_rows(doc);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kind, expected[i].first) << "row " << i;
        EXPECT_EQ(rows[i].cells, expected[i].second) << "row " << i;
    }
}

TEST(ReportEngine, AnEmptyRecordsetStillGivesTheHeadingsAndZeroTotals)
{
    auto rep = open_text(kLedger);
    db::Recordset empty;
    // Column names are needed even without rows, since binding checks the layout's aliases against
    // them.
    empty.columns = { "K#", "Cname", "BDS", "BSS", "Kname" };
    rep->SetDataSource(empty);
    rep->set_parameter("title", "Firm");

    const auto doc = rep->render();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].header[0].text, "Firm");
    // A declared parameter that was not set prints as nothing and is no error.
    EXPECT_EQ(doc.pages[0].header[1].text, "Date: ");
    EXPECT_EQ(doc.pages[0].footer[0].text, "page 1 of 1");
    // With no rows there are no groups, so the total is the one line left.
    ASSERT_EQ(doc.pages[0].rows.size(), 1u);
    EXPECT_EQ(doc.pages[0].rows[0].cells, (std::vector<std::string> { "Grand total", "", "0", "0", "" }));
    const auto html = report::to_html(doc);
    EXPECT_NE(html.find("<th>Description</th>"), std::string::npos);
    EXPECT_NE(html.find("dir=\"rtl\""), std::string::npos);
}

TEST(ReportEngine, SortsAndPaginatesWithPageNumbersOnEveryPage)
{
    // Captions, sums and the footer's {pages} all have to survive a sort that reverses the order
    // in which rows are bound.
    auto rep = open_text("parameter title\nheading \"{title}\"\npage rows=2\n"
                         "column caption=\"N\" alias=n\ncolumn caption=\"A\" alias=a amount sum\n"
                         "sort n desc\ntotal caption=\"all\"\nfooter \"{page}/{pages}\"\n",
                         "sorted");
    db::Recordset r;
    r.columns = { "n", "a" };
    for (int i = 1; i <= 4; ++i)
        r.rows.push_back({ Value(std::int64_t(i)), Value(std::int64_t(i * 1000)) });
    rep->SetDataSource(r);
    rep->set_parameter("title", "T");
    const auto doc = rep->render();

    ASSERT_EQ(doc.pages.size(), 3u);   // four rows and the total, two to a page
    for (const auto& page : doc.pages) {
        EXPECT_EQ(page.header[0].text, "T");
        // page.number counts from 1, and the page count is already known when the first footer is
        // written.
        EXPECT_EQ(page.footer[0].text, std::to_string(page.number) + "/3");
    }
    std::vector<std::string> firsts;
    for (const auto& row : all_rows(doc))
        firsts.push_back(row.cells[0]);
    EXPECT_EQ(firsts, (std::vector<std::string> { "4", "3", "2", "1", "all" }));
    // The last page holds the total alone: 1,000 + 2,000 + 3,000 + 4,000.
    EXPECT_EQ(doc.pages[2].rows[0].cells[1], "10,000");
}

TEST(ReportEngine, EachFaultSaysWhichReportAndWhat)
{
    // The random suffix keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("report-test-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Ledger.rpt") << kLedger;
    report::Application app;

    // message is what follows the first line, which is the same for every fault and is added when
    // comparing.
    struct Case {
        const char* what;
        std::function<void()> run;
        std::string message;
    };
    // Line numbers in the messages count from 1. Faults that show only once the whole definition
    // is read, such as a heading naming an undeclared parameter or a layout without columns, name
    // the report but no line.
    const std::vector<Case> cases = {
        { "undeclared parameter", [&] { open_text(kLedger)->GetItemByName("S1"); },
          "report \"ledger\" declares no parameter \"S1\" (it declares: title, Date)" },
        { "undeclared parameter set directly", [&] { open_text(kLedger)->set_parameter("year", "05"); },
          "report \"ledger\" declares no parameter \"year\" (it declares: title, Date)" },
        { "missing file", [&] { app.OpenReport(folder / "KolS.rpt"); },
          "report file not found: " + (folder / "KolS.rpt").string() },
        { "unknown aliases", [&] {
              // BSS and Kname are left out. Kname is missed although only the group's texts read
              // it, and the message spells each name as the layout does.
              db::Recordset r;
              r.columns = { "K#", "Cname", "BDS" };
              open_text(kLedger)->SetDataSource(r);
          },
          "report \"ledger\" reads the columns bss, Kname, which its rows do not have (they have: K#, Cname, BDS)" },
        { "rows never bound", [&] { open_text(kLedger)->render(); }, "report \"ledger\" has no rows bound" },
        { "unknown keyword", [&] { open_text("column alias=a\nbogus x\n", "bad"); },
          "report \"bad\", line 2: unknown keyword \"bogus\"" },
        { "unclosed text", [&] { open_text("heading \"abc\n", "bad"); },
          "report \"bad\", line 1: a text without its closing quote" },
        { "column reads nothing", [&] { open_text("column caption=\"x\"\n", "bad"); },
          "report \"bad\", line 1: a column reads either alias= or value=" },
        { "heading names no parameter", [&] { open_text("column alias=a\nheading \"{nope}\"\n", "bad"); },
          "report \"bad\": the page line \"{nope}\" names {nope}, which is not a declared parameter" },
        { "no columns", [&] { open_text("parameter title\n", "bad"); }, "report \"bad\" has no column" },
        { "unknown cell style", [&] { open_text("column alias=a\nrows bold italic\n", "bad"); },
          "report \"bad\", line 2: unknown setting \"italic\" of rows (bold, underline, wrap or plain)" },
        { "empty name among a group's columns", [&] { open_text("column alias=a\ngroup alias=a within=y,\n", "bad"); },
          "report \"bad\", line 2: within lists column names separated by commas, not \"y,\"" },
        { "group within a column the rows lack", [&] {
              // A column named in within counts as read, so its absence is found on binding and
              // not during layout.
              db::Recordset r;
              r.columns = { "a" };
              open_text("column alias=a\ngroup alias=a within=year\n", "bad")->SetDataSource(r);
          },
          "report \"bad\" reads the column year, which its rows do not have (they have: a)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(message_of(c.run), std::string(report::kReportFailed) + "\n" + c.message) << c.what;

    // The name is found without regard to case, as the installation's own files are.
    auto rep = app.OpenReport(folder / "LEDGER.rpt");
    // The report is named after the path asked for, not after the spelling on disk, which is
    // Ledger.
    EXPECT_EQ(rep->name(), "LEDGER");
    EXPECT_TRUE(rep->definition().declares("date"));
    std::filesystem::remove_all(folder);
}

// Numbers that restart every year: the same number in two years makes two groups, in
// the order of the years, each with its own sums.
TEST(ReportEngine, AGroupWithinAnotherColumnBreaksOnEither)
{
    // Rows are ordered by year before f, so 1399/1 and 1405/1 stay separate groups although both
    // have f = 1.
    auto rep = open_text("column alias=r width=5\ncolumn alias=jam width=10 sum\n"
                         "group alias=f within=year header=\"{year}/{f}\" footer=\"sum {f}\"\n",
                         "invoices");
    db::Recordset rows;
    rows.columns = { "f", "year", "r", "jam" };
    auto row = [](int f, int year, int r, int jam) {
        return std::vector<Value> { Value(std::int64_t(f)), Value(std::int64_t(year)), Value(std::int64_t(r)),
                                    Value(std::int64_t(jam)) };
    };
    // The two rows of 1405/1 are bound first and last: they must meet in one group, keep their
    // order, and sum to 10 + 40 = 50.
    rows.rows = { row(1, 1405, 1, 10), row(1, 1399, 1, 20), row(2, 1399, 1, 30), row(1, 1405, 2, 40) };
    rep->SetDataSource(rows);
    std::vector<std::string> lines;
    // A header gives just its text. Other lines add the second cell, so "1 20" is a detail's r and
    // jam, while "sum 1 20" is the footer of f = 1 and its sum.
    for (const auto& r : all_rows(rep->render()))
        lines.push_back(r.kind == RowKind::GroupHeader ? r.cells[0] : r.cells[0] + " " + r.cells[1]);
    EXPECT_EQ(lines, (std::vector<std::string> { "1399/1", "1 20", "sum 1 20", "1399/2", "1 30", "sum 2 30", "1405/1",
                                                 "1 10", "2 40", "sum 1 50" }));
}

// Keys of whole numbers are ordered by counting, any other by comparing: the same rows
// given both ways must lay out alike, nulls first, a descending key reversed, rows equal
// in every key in their own order.
TEST(ReportEngine, KeysOfWholeNumbersLayOutAsComparedOnes)
{
    auto rep = open_text("column alias=id width=5\ncolumn alias=amt width=10 sum\n"
                         "group alias=g within=y header=\"{y}/{g}\" footer=\"sum {g}\"\nsort s desc\n",
                         "ordered");
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 random(7);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    // About one key in four is null, which puts null groups and null sort values among the rows.
    auto key = [&](int from, int to) { return pick(0, 3) == 0 ? std::nullopt : std::optional<int>(pick(from, to)); };
    db::Recordset whole, decimal;
    whole.columns = decimal.columns = { "id", "y", "g", "s", "amt" };
    for (std::int64_t id = 1; id <= 300; ++id) {
        std::vector<Value> w, d;
        w.emplace_back(id);
        d.emplace_back(id);
        // Braced lists are evaluated from left to right, so the draws fall to y, g and s in that
        // order. Each key is drawn once and goes into both sets.
        for (const auto k : { key(1399, 1405), key(-3, 5), key(0, 3) }) {
            if (k) {
                w.emplace_back(std::int64_t(*k));
                // The same number held as a double takes the key off the whole-number path without
                // changing its place in the order.
                d.emplace_back(double(*k));
            } else {
                w.emplace_back();
                d.emplace_back();
            }
        }
        // Amounts stay whole numbers in both sets, so a difference in the texts can come only from
        // the order of the rows.
        w.emplace_back(id * 10);
        d.emplace_back(id * 10);
        whole.rows.push_back(std::move(w));
        decimal.rows.push_back(std::move(d));
    }
    // What the order shows: each line's kind, the row of a detail line, a footer's sum.
    auto laid_out = [&](const db::Recordset& rows) {
        // One report serves both sets; binding the second replaces the first.
        rep->SetDataSource(rows);
        std::vector<std::string> lines;
        // A header is reduced to "head", so how a key is printed as a whole number or a double
        // does not matter, only where its group begins.
        for (const auto& r : all_rows(rep->render()))
            lines.push_back(r.kind == RowKind::GroupHeader   ? "head"
                            : r.kind == RowKind::GroupFooter ? "sum " + r.cells[1]
                                                             : r.cells[0] + " " + r.cells[1]);
        return lines;
    };
    const auto by_counting = laid_out(whole);
    EXPECT_EQ(by_counting, laid_out(decimal));
    // Guards against an agreement that proves little: the keys have to split the 300 rows into
    // more than 20 groups.
    EXPECT_GT(std::count(by_counting.begin(), by_counting.end(), "head"), 20);
}

TEST(ReportEngine, RowsAreCopiedSoTheQueryMayBeRefilled)
{
    auto rep = open_text(kLedger);
    auto rows = ledger_rows();
    rep->SetDataSource(rows);
    rows.rows.clear();
    // Four details, two headers, two footers and the total, all from the report's own copy.
    EXPECT_EQ(all_rows(rep->render()).size(), 9u);
}

// Pages are built one at a time: a balance that runs across page breaks and starts again
// with each account must read the same whichever page is built first.
TEST(ReportEngine, PagesBuiltInAnyOrderCarryBalancesAndGroupsAcrossBreaks)
{
    // The text replaced is 12 characters long. Three rows to a page make both accounts run over
    // several page breaks.
    const std::string layout = std::string(kLedger).replace(std::string(kLedger).find("page rows=50"), 12, "page rows=3");
    auto rep = open_text(layout);
    db::Recordset r;
    r.columns = { "K#", "Cname", "BDS", "BSS", "Kname" };
    std::vector<std::string> expected;   // per row: the balance of its account so far
    std::vector<std::string> expected_footers;
    std::int64_t all_debits = 0;
    for (std::int64_t account : { 1111, 2111 }) {
        std::int64_t balance = 0, debits = 0, credits = 0;
        for (std::int64_t i = 1; i <= 7; ++i) {
            // The product is taken before the remainder: account 1111 has debits 1111 % 900 = 211
            // and 2222 % 900 = 422. Against credits of 100 and 200 its balance runs 111, then 333.
            const std::int64_t debit = account * i % 900, credit = i * 100;
            r.rows.push_back({ Value(account), Value("line " + std::to_string(i)), Value(debit), Value(credit),
                               Value("acc " + std::to_string(account)) });
            balance += debit - credit;
            debits += debit;
            credits += credit;
            expected.push_back(report::amount_text(balance));
        }
        // Joined just as the footers are read back below: caption, debits, credits.
        expected_footers.push_back("Total of acc " + std::to_string(account) + " " + report::amount_text(debits) + " "
                                   + report::amount_text(credits));
        all_debits += debits;
    }
    rep->SetDataSource(r);
    const report::Pages pages = rep->pages();
    // These make 19 lines, so six pages are full and the seventh holds the total.
    ASSERT_EQ(pages.count(), 7);   // 14 rows, 2 headers, 2 footers and the total, 3 to a page

    std::vector<report::Page> backwards(static_cast<std::size_t>(pages.count()));
    // The decrement in the condition visits 6 down to 0, so the last page is built before those
    // its balance depends on. Each is stored at its own index, which lets the checks read
    // forwards.
    for (int i = pages.count(); i-- > 0;)
        backwards[static_cast<std::size_t>(i)] = pages.page(i);
    std::vector<std::string> balances, footers;
    for (const auto& page : backwards) {
        EXPECT_EQ(page.footer[0].text, "page " + std::to_string(page.number) + " of 7");
        for (const auto& row : page.rows) {
            if (row.kind == RowKind::Detail)
                balances.push_back(row.cells[4]);
            if (row.kind == RowKind::GroupFooter)
                footers.push_back(row.cells[0] + " " + row.cells[2] + " " + row.cells[3]);
        }
    }
    EXPECT_EQ(balances, expected);
    EXPECT_EQ(footers, expected_footers);
    // The whole document, built from the same pages object, must end in the total of the debits of
    // both accounts.
    EXPECT_EQ(pages.document().pages.back().rows.back().cells[2], report::amount_text(all_debits));
    // Indexes run from 0 to 6, so the page count itself is already out of range.
    EXPECT_THROW(pages.page(7), std::out_of_range);
}

// The small ledger titled "first", shown in a viewer of its own.
struct ShownLedger {
    // The body runs once all members exist, so it can use rep although that is declared last. Rows
    // are bound before the report is shown, as laying out without them fails.
    ShownLedger()
    {
        rep->SetDataSource(ledger_rows());
        rep->set_parameter("title", "first");
        viewer.set_report_source(rep.get());
        viewer.ViewReport();
    }

    // Members are built in this order and destroyed in reverse: the form needs the services and
    // the viewer needs the form. The report therefore goes before the viewer that was given a
    // plain pointer to it.
    ui::ScriptedServices services;
    forms::Form form { services, "frmHost" };
    report::Viewer viewer { form, "Viewer" };
    std::unique_ptr<report::Report> rep = open_text(kLedger);
};

// The shown pages are those of the moment they were shown: rows bound or values set later,
// and the report itself going away, change nothing on them.
TEST(ReportViewer, ShownPagesKeepTheirRowsAndValuesWhateverTheReportDoesAfter)
{
    ShownLedger shown;
    report::Viewer& viewer = shown.viewer;
    auto& rep = shown.rep;
    db::Recordset other = ledger_rows();
    other.rows.resize(1);
    rep->SetDataSource(other);
    rep->set_parameter("title", "second");
    // The viewer was given a plain pointer to this report, so from here on the test reads only
    // what is already shown and does not refresh.
    rep.reset();
    const report::Page page = viewer.pages().page(0);
    EXPECT_EQ(page.header[0].text, "first");
    EXPECT_EQ(page.rows.size(), 9u);
    // The total still counts all four rows, though the report was last bound to one.
    EXPECT_EQ(viewer.document().pages[0].rows.back().cells[2], "1,600,000");
}

// Refresh shows what the report holds now: the same pages while nothing changed, new ones
// after rows were bound or a value was set.
TEST(ReportViewer, RefreshFollowsWhatChangedInTheReport)
{
    ShownLedger shown;
    report::Viewer& viewer = shown.viewer;
    auto& rep = shown.rep;
    viewer.Refresh();
    EXPECT_EQ(viewer.pages().page(0).header[0].text, "first");
    EXPECT_EQ(viewer.pages().page(0).rows.size(), 9u);

    rep->set_parameter("title", "second");
    // A new value reaches the shown pages through this call, not through set_parameter itself.
    viewer.Refresh();
    EXPECT_EQ(viewer.pages().page(0).header[0].text, "second");

    db::Recordset one = ledger_rows();
    one.rows.resize(1);
    rep->SetDataSource(one);
    viewer.Refresh();
    // One row makes a header, a detail, a footer and the total, four lines against the earlier
    // nine.
    EXPECT_LT(viewer.pages().page(0).rows.size(), 9u);
    EXPECT_EQ(viewer.document().pages.size(), 1u);
}

TEST(ReportViewer, ShowsTheRenderedSourceAndHandsItToThePrinter)
{
    ui::ScriptedServices services;
    forms::Form form(services, "frmHost");
    report::Viewer viewer(form, "Viewer");
    // Showing without a source is a mistake in the calling code, so it raises logic_error and not
    // a ReportError.
    EXPECT_THROW(viewer.ViewReport(), std::logic_error);

    auto rep = open_text(kLedger);
    rep->SetDataSource(ledger_rows());
    rep->set_parameter("title", "<Firm & Co>");
    viewer.set_report_source(rep.get());
    viewer.ViewReport();
    // The title is escaped when HTML is made from the pages, not in the pages themselves, so the
    // printer below still gets it as it was set.
    EXPECT_NE(viewer.html().find("&lt;Firm &amp; Co&gt;"), std::string::npos);

    EXPECT_THROW(viewer.PrintReport(), std::logic_error);   // no printer attached
    // Counted because the check inside the callback proves nothing if the callback is not called.
    int printed = 0;
    viewer.on_print = [&](const report::Pages& pages) {
        ++printed;
        EXPECT_EQ(pages.page(0).header[0].text, "<Firm & Co>");
    };
    viewer.PrintReport();
    EXPECT_EQ(printed, 1);
}

}  // namespace
