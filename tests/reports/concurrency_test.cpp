// Two workstations printing vouchers at the same moment over one book: each printout
// holds its own range, and the work tables come out of the runs whole.
#include "book_fixture.h"
#include "reports/OrderReport_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Vouchers 1 and 2 are one workstation's range, 3 and 4 the other's; each line's
// description names its voucher.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Permanent, { { 1111, 1, 500, 0, "v1", 10 }, { 3111, 1, 0, 500, "v1" } } },
    { 2, "05", "05/01/20", State::Temporary, { { 5111, 2, 300, 0, "v2", 11 }, { 1111, 1, 0, 300, "v2" } } },
    { 3, "05", "05/02/03", State::Permanent,
      { { 1111, 1, 40, 0, "v3", 10 }, { 5111, 1, 60, 0, "v3" }, { 3111, 1, 0, 100, "v3" } } },
    { 4, "05", "05/02/09", State::Temporary, { { 5111, 2, 70, 0, "v4", 11 }, { 1111, 1, 0, 70, "v4", 10 } } },
};

// One workstation printing a range again and again, noting what each printout held.
struct Printer {
    // The handler holds a pointer to this Printer, so the object must stay where it is for as long
    // as its program can open the report. It copies the rows while the report is open, before the
    // next round binds new ones.
    Printer(Program& prog, ui::ScriptedServices& services, int from, int to) : prog(prog), services(services), from(from), to(to)
    {
        services.on_modal("frmReport", [this](forms::Form&) {
            printouts.push_back(bound_rows(this->prog));
            return ui::ModalResult::Cancel;
        }, true);
    }
    void print(int rounds)
    {
        TfrmOR& w = prog.frmOR;
        for (int i = 0; i < rounds; ++i) {
            // The script is registered before the click that opens the window, once per round. It
            // captures the round number by reference, which holds because the click below runs it
            // within the same pass of the loop.
            services.on_modal("frmOR", [&](forms::Form&) {
                w.txtfS.set_text(std::to_string(from));
                w.txtuS.set_text(std::to_string(to));
                // Odd rounds tick the box and even ones clear it, so 12 rounds print six times
                // each way. The test expects the same lines from both.
                w.chk4Level.set_checked(i % 2 == 1);
                w.btnsShow.user_click();
                return ui::ModalResult::Cancel;
            });
            prog.frmMain.N25.click();
        }
    }
    Program& prog;
    ui::ScriptedServices& services;
    int from, to;
    std::vector<Rows> printouts;
};

// Adds a second program over the same book, with its own scripted services, so that two threads
// can print without sharing a form or a list of printouts.
class TwoPrinters : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        exec_all({
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'دارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Reza', 'ندارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'Branch', '', 2, 1)",
        });
        // Started after the vouchers and detail accounts are in, so both programs meet the same
        // finished book.
        other = std::make_unique<Program>(other_services, workstation_program());
        other->start();
        other->frmMain.RepTitle = "Velmoran Test Firm";
    }
    void TearDown() override
    {
        // The second program is taken down first, while the base fixture it works beside is still
        // standing.
        other.reset();
        BookTest::TearDown();
    }
    // Declared before the program that uses it, so that it is destroyed after it.
    ui::ScriptedServices other_services;
    std::unique_ptr<Program> other;
};

TEST_F(TwoPrinters, EachPrintoutHoldsItsOwnRangeAndTheWorkTablesStayWhole)
{
    constexpr int rounds = 12;
    Printer first(*prog, services, 1, 2);
    Printer second(*other, other_services, 3, 4);
    // Each thread touches one program and one Printer. The printouts are read after both joins, so
    // they need no lock.
    std::thread a([&] { first.print(rounds); });
    std::thread b([&] { second.print(rounds); });
    a.join();
    b.join();
    for (const auto* s : { &services, &other_services })
        ASSERT_TRUE(s->errors().empty()) << s->errors().front();

    const auto& columns = prog->frmReport.IRep->rows().columns;
    // The positions come from the first program's columns and serve the rows of both, so both must
    // bind the same layout. A name that is not found gives columns.size(), which row.at rejects
    // with an exception in a row no wider than that.
    const auto at = [&](const char* name) {
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    for (const Printer* p : { &first, &second }) {
        ASSERT_EQ(p->printouts.size(), static_cast<std::size_t>(rounds));
        // A multiset ignores the order of the rows but counts repeats. For vouchers 1 to 2 it
        // holds v1|500|0, v1|0|500, v2|300|0 and v2|0|300, so a doubled line or one of voucher 3
        // makes the sets differ.
        std::multiset<std::string> want;
        for (const auto& v : book)
            if (v.sno >= p->from && v.sno <= p->to)
                for (const auto& l : v.lines)
                    want.insert(l.des + "|" + std::to_string(l.bed) + "|" + std::to_string(l.bes));
        for (const auto& printout : p->printouts) {
            std::multiset<std::string> got;
            for (const auto& row : printout)
                got.insert(row.at(at("sdesc2")) + "|" + row.at(at("BDS")) + "|" + row.at(at("BSS")));
            EXPECT_EQ(got, want) << "vouchers " << p->from << " to " << p->to;
        }
    }

    // The copies of the detail lists hold each account once and their code-0 row once.
    db::Connection& book_db = prog->dmHoruf.ADOConnection;
    EXPECT_EQ(test_support::sorted_lines(book_db, "select \"t#\" from \"t1\""),
              (std::vector<std::string> { "0|", "10|", "11|" }));
    EXPECT_EQ(test_support::sorted_lines(book_db, "select \"t#\" from \"t2\""), (std::vector<std::string> { "0|", "20|" }));
    // Both programs have finished here, so no rows of either may remain in the work table.
    EXPECT_EQ(test_support::rows(book_db, "select count(*) from \"tempvusk\""), (Rows { { "0" } }));
    // SetUp above inserts details 10, 11 and 20 but no code 0, so two programs at work must still
    // leave a single such row at level 1.
    EXPECT_EQ(test_support::rows(book_db, "select count(*) from \"Tafsil\" where \"T#\" = 0 and \"tl\" = 1"), (Rows { { "1" } }));
}

}  // namespace
