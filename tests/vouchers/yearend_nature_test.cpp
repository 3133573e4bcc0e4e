/*
 * Plays the user through two year-end forms that list account balances standing against their
 * nature, and through the voucher that moves those balances away. SetUp books the same data before
 * each test. What a dialog is to do is registered before the call that opens it, and a scripted
 * handler then acts while the form is modal and returns the result that closes it. The outcome is
 * checked in the grids, the messages and the hs and bs tables.
 */
#include "yearend_fixture.h"

#include "vouchers/YearEndTexts.h"
#include "accounts/MoeinGrid_Unit.h"
#include "reports/report_Unit.h"
#include "vouchers/TeyDorehProblemsShow_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using yearend_test::Rows;
using yearend_test::YearEndTest;
namespace tx = yearend_texts;

namespace {

using Lines = std::vector<std::string>;

// Against nature: cash (debit nature) in credit, capital (credit nature) in debit, office
// expenses (debit nature, checked only at the end of the period) in credit. Retained
// earnings has no nature; sales in debit stand only in an incomplete voucher and in
// another year.
class NatureTest : public YearEndTest {
protected:
    void SetUp() override
    {
        YearEndTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the bookings below would still run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // Each line holds four account codes, then debit and credit: 1111 gets 1234567 in credit
        // and 3111 the same amount in debit.
        voucher(1, "fix", { "1111, 1, 0, 0, 0, 1234567", "3111, 1, 0, 0, 1234567, 0" });
        voucher(2, "tem", { "5211, 1, 0, 0, 0, 100", "3113, 1, 0, 0, 100, 0" });
        // One-sided on purpose: 50 in debit of 4111 with no credit against it, so 4111 must appear
        // in neither list.
        voucher(3, "ufix", { "4111, 2, 0, 0, 50, 0" });
        // Number 1 is used again in year 01, so the lists have to tell vouchers apart by year as
        // well as by number.
        exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")"
             " values (1, '01/01/01', 0, '', 0, 'old', '01', '', '', '', 0, 1)");
        line_in_year("01", 1, "old");
    }
    Lines grid(const forms::StringGrid& g, int from, int to)
    {
        // Row 0 is left out, so a grid without entries gives an empty result. An empty cell still
        // adds its separator: four empty cells between two values show as five spaces.
        Lines out;
        for (int row = 1; row < g.row_count(); ++row) {
            std::string line;
            for (int col = from; col <= to; ++col) line += (col > from ? " " : "") + g.cell(col, row);
            out.push_back(line);
        }
        return out;
    }
    // In the adjustment grid: the user presses a key in the row's new general column and
    // picks by title, then picks the subsidiary account in the picker's grid.
    void choose_new(const std::string& kol_title)
    {
        // No row is passed in: the keys go to the grid's current cell, so calls in a loop rely on
        // the form moving on to the next row by itself.
        auto& w = prog->frmTeydorehProblems;
        pick_in("frmKolGrid", kol_title);
        w.press(forms::Key::Space);
        // Must be registered before the second key press, which opens this picker.
        services.on_modal("frmMoeinGrid", [&](forms::Form& p) {
            prog->frmMoeinGrid.DBGrid1.user_click();
            p.press(forms::Key::Enter);
            return ui::ModalResult::Cancel;
        });
        w.press(forms::Key::Space);
    }
};

TEST_F(NatureTest, BothListsShowTheBalancesAgainstNature)
{
    auto& show = prog->frmTeyDorehProblemsShow;
    services.close_modal_with("frmTeyDorehProblemsShow", ui::ModalResult::Cancel);
    show.show_modal();
    EXPECT_EQ(grid(show.StringGrid1, 0, 6), (Lines { std::string("1 1111 1 0 0 1,234,567 ") + tx::credit,
                                                      std::string("2 3111 1 0 0 1,234,567 ") + tx::debit }));
    // The adjustment also lists the subsidiary account whose nature counts at the period's end.
    auto& w = prog->frmTeydorehProblems;
    services.close_modal_with("frmTeydorehProblems", ui::ModalResult::Cancel);
    w.show_modal();
    // Columns 4 to 7 await the new account and are still empty; the amount in column 8 has no
    // thousands separators, unlike the first list.
    EXPECT_EQ(grid(w.StringGrid1, 0, 9), (Lines { std::string("1111 1 0 0     1234567 ") + tx::credit,
                                                   std::string("3111 1 0 0     1234567 ") + tx::debit,
                                                   std::string("5211 1 0 0     100 ") + tx::credit }));
    EXPECT_TRUE(w.GroupBox1.enabled());
    expect_no_errors();
}

TEST_F(NatureTest, TheAdjustmentMovesExactlyTheListedBalances)
{
    auto& w = prog->frmTeydorehProblems;
    bool refused_same = false;
    services.on_modal("frmTeydorehProblems", [&](forms::Form& f) {
        EXPECT_EQ(w.StringGrid1.col(), 4);
        // The old account itself as the new one is refused and the row emptied.
        choose_new("cash");
        // Read at once, because later steps bring further messages; the flag carries the result
        // out of the handler.
        refused_same = services.last_message().text == tx::same_as_old;
        EXPECT_EQ(w.StringGrid1.cell(4, 1), "");
        EXPECT_EQ(w.StringGrid1.col(), 4);
        for (int row = 1; row <= 3; ++row) {
            choose_new("retained");
            EXPECT_EQ(w.StringGrid1.cell(6, row) + w.StringGrid1.cell(7, row), "00");
        }
        // With the third row filled no row is left, and the focus passes to the date.
        EXPECT_TRUE(w.mskDate.focused());
        f.type_text("120101");
        f.press(forms::Key::Enter);
        f.type_text("nature");
        // The answer is queued before the Enter that raises the question.
        services.answer_next(ui::ModalResult::Yes);
        f.press(forms::Key::Enter);
        EXPECT_FALSE(w.btnTadil.enabled());
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    expect_no_errors();
    EXPECT_TRUE(refused_same);
    EXPECT_EQ(services.last_message().text, tx::adj_done);
    // Each listed row becomes a pair of lines, debit first. The credit balance of 1111 is cleared
    // by a debit there and a credit to 3113; the debit balance of 3111 is cleared the other way
    // round, so 3113 comes first in that pair.
    EXPECT_EQ(lines_of(year(), 4), (Lines { "1 1111 1 0 0 1234567 0", "2 3113 1 0 0 0 1234567", "3 3113 1 0 0 1234567 0",
                                           "4 3111 1 0 0 0 1234567", "5 5211 1 0 0 100 0", "6 3113 1 0 0 0 100" }));
    EXPECT_EQ(rows("select \"skind\", \"tem\", \"sdes\", \"sdate\" from \"hs\" where \"s#\" = 4 and \"syear\" = '" + year() + "'"),
              (Rows { { "6", voucher_test::kYes, "nature", "12/01/01" } }));
    // Shown again, nothing is left against nature and nothing can be posted.
    services.close_modal_with("frmTeydorehProblems", ui::ModalResult::Cancel);
    w.show_modal();
    // Only the heading row remains.
    EXPECT_EQ(w.StringGrid1.row_count(), 1);
    EXPECT_FALSE(w.GroupBox1.enabled());
}

TEST_F(NatureTest, PostingChecksAndPrint)
{
    auto& w = prog->frmTeydorehProblems;
    std::vector<std::string> said;
    services.on_modal("frmTeydorehProblems", [&](forms::Form&) {
        // No new account has been chosen yet, so posting has to stop at the first row.
        w.btnTadil.user_click();
        said = services.message_texts();
        EXPECT_EQ(w.StringGrid1.col(), 4);
        services.on_modal("frmReport", [&](forms::Form&) {
            EXPECT_EQ(prog->frmReport.IRep->rows().rows.size(), 3u);
            return ui::ModalResult::Cancel;
        });
        w.btnPrint.user_click();
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    // Comparing the whole list proves that a single message was given, although all three rows
    // lack a new account.
    EXPECT_EQ(said, (std::vector<std::string> { std::string(tx::row_word) + " \" 1 \" " + tx::and_column + "\" '" + tx::col_new_kol + "' \"" + tx::is_empty }));
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"skind\" = 6"), (Rows { { "0" } }));
    // Shows that the report handler really ran; otherwise its row count would never have been
    // checked.
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

TEST_F(NatureTest, AFailedAdjustmentLeavesNothing)
{
    auto& w = prog->frmTeydorehProblems;
    // Set up before the form opens; the word is the same as the description typed below.
    fail_line_insert(3, "nature");
    services.on_modal("frmTeydorehProblems", [&](forms::Form& f) {
        for (int row = 1; row <= 3; ++row) choose_new("retained");
        f.type_text("120101");
        f.press(forms::Key::Enter);
        f.type_text("nature");
        services.answer_next(ui::ModalResult::Yes);
        f.press(forms::Key::Enter);
        // The button stays enabled after the failure, whereas a successful posting disables it.
        EXPECT_TRUE(w.btnTadil.enabled());
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    ASSERT_EQ(services.take_errors().size(), 1u);
    // Number 4 would have been the new voucher; neither its header nor any of its lines may
    // remain.
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"s#\" = 4"), (Rows { { "0" } }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" = 4"), (Rows { { "0" } }));
}

}  // namespace
