// The account review grids: balances on screen level by level, each drill reaching the
// rows of the account clicked, and the print through the trial balance windows.
#include "book_fixture.h"
#include "reports/ReportTexts.h"
#include "reports/ReviewTexts.h"
#include "reports/RvTKol_Unit.h"
#include "reports/RvTMoein_Unit.h"
#include "reports/RvTRTafsil_Unit.h"
#include "reports/RvTTafsil_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// 1111/2 takes detail accounts: 10 (with sub-details 20 and 21) and 11. 4111's two lines
// cancel out.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Permanent, { { 1111, 2, 500, 0, "in", 10, 20 }, { 3111, 1, 0, 500, "capital" } } },
    { 2, "05", "05/02/05", State::Temporary,
      { { 1111, 2, 300, 0, "in", 10, 21 }, { 1111, 2, 0, 100, "out", 11 }, { 5111, 1, 0, 200, "refund" } } },
    { 3, "05", "05/03/01", State::Permanent, { { 4111, 1, 50, 0, "sale" }, { 4111, 1, 0, 50, "return" } } },
    { 4, "05", "05/03/09", State::Incomplete, { { 1111, 2, 999, 0, "draft", 10, 20 }, { 3111, 1, 0, 999, "draft" } } },
};

// Posts kBook before each test and names the accounts it uses. The tests then script handlers for
// the review windows, which run while those windows are open.
class ReviewGrids : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        // The base may skip or fail, which returns only from its own SetUp; going on would post
        // vouchers into a book that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        // Have decides what a drill can open: detail 10 carries the value for yes and leads to its
        // sub-details, 11 carries the value for no and opens nothing.
        exec_all({
            "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\")"
            " values (2, 'petty cash', 1111, 'دارد', 0, 1, 0)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'دارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Reza', 'ندارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'Branch A', '', 2, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (21, 'Branch B', '', 2, 1)",
        });
    }

    // A failed assertion returns from this helper alone, so the lines after the call still run.
    // front() is read only on failure, when the list is known to hold something.
    void no_errors()
    {
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    // Code, debit, credit and the two balances of every row the grid shows.
    static Rows grid(const ReviewGrid& w)
    {
        // Column 1 is left out. Rows keep the order of the grid, so the comparisons check that
        // order too.
        Rows out;
        const auto& g = w.DBGrid1;
        for (int r = 0; r < w.adoqReview.record_count(); ++r)
            out.push_back({ g.cell_text(r, 0), g.cell_text(r, 2), g.cell_text(r, 3), g.cell_text(r, 4), g.cell_text(r, 5) });
        return out;
    }

    // The row of the code, double clicked the user's way.
    static void drill(ReviewGrid& w, const std::string& code)
    {
        // The click makes the row current and the double click acts on it. The first code that
        // matches as whole text ends the search; a code that is not there fails the test and opens
        // no window.
        for (int r = 0; r < w.adoqReview.record_count(); ++r)
            if (w.DBGrid1.cell_text(r, 0) == code) {
                w.DBGrid1.click_cell(r, 1);
                w.DBGrid1.user_dbl_click();
                return;
            }
        ADD_FAILURE() << "no row " << code;
    }
};

// The handlers are registered from the deepest window up but run from the top down once d3 is
// clicked. Each returns Cancel, which closes its window and hands control back to whatever opened
// it. They capture locals by reference, which holds because the click finishes before the test
// returns.
TEST_F(ReviewGrids, BalancesLevelByLevelWithDrillAndPrint)
{
    TfrmRvTKol& kol = prog->frmRvTKol;
    bool reached_sub_detail = false;
    services.on_modal("frmRvTRTafsil", [&](forms::Form&) {
        reached_sub_detail = true;
        TfrmRvTRTafsil& w = prog->frmRvTRTafsil;
        EXPECT_EQ(w.cmbTno.text(), "10");
        EXPECT_EQ(w.cmbTname.text(), "Ali");
        // Voucher 1 puts 500 on sub-detail 20 and voucher 2 puts 300 on 21. If the incomplete
        // voucher 4 were counted, its 999 would make 20 show 1499.
        EXPECT_EQ(grid(w), (Rows { { "20", "500", "0", "500", "0" }, { "21", "300", "0", "300", "0" } }));
        w.btnPrint.user_click();
        EXPECT_EQ(prog->frmReport.IRep->name(), "RizS");
        EXPECT_EQ(bound_rows(*prog).size(), 2u);
        return ui::ModalResult::Cancel;
    });
    services.on_modal("frmRvTTafsil", [&](forms::Form&) {
        TfrmRvTTafsil& w = prog->frmRvTTafsil;
        EXPECT_EQ(w.cmbMno.text(), "2");
        // Detail 10 gathers both sub-details, 500 + 300 = 800. Detail 11 has a credit of 100 and
        // no debit, so the whole of it lands in the last column.
        EXPECT_EQ(grid(w), (Rows { { "10", "800", "0", "800", "0" }, { "11", "0", "100", "0", "100" } }));
        drill(w, "11");   // takes no sub-details: nothing opens
        EXPECT_FALSE(reached_sub_detail);
        drill(w, "10");
        w.btnPrint.user_click();
        EXPECT_EQ(prog->frmReport.IRep->name(), "TafS");
        EXPECT_EQ(prog->frmReport.IRep->rows().rows.size(), 2u);
        return ui::ModalResult::Cancel;
    });
    services.on_modal("frmRvTMoein", [&](forms::Form&) {
        TfrmRvTMoein& w = prog->frmRvTMoein;
        EXPECT_EQ(w.cmbKno.text(), "1111");
        EXPECT_EQ(w.cmbKname.text(), "صندوق");
        EXPECT_FALSE(w.pnlOptions.visible());
        EXPECT_EQ(w.SpeedButton1.caption(), report_texts::kRvShowOptions);
        EXPECT_EQ(grid(w), (Rows { { "2", "800", "100", "700", "0" } }));
        drill(w, "2");
        EXPECT_TRUE(reached_sub_detail);
        return ui::ModalResult::Cancel;
    });
    services.on_modal("frmRvTKol", [&](forms::Form&) {
        EXPECT_EQ(kol.lblTitle.caption(), report_texts::kRvTitleKol);
        EXPECT_EQ(kol.txtSU.text(), "4");
        // The first showing ran by itself: the year, both states, the incomplete voucher out.
        EXPECT_EQ(grid(kol), (Rows { { "1111", "800", "100", "700", "0" }, { "3111", "0", "500", "0", "500" },
                                     { "5111", "0", "200", "0", "200" } }));
        EXPECT_EQ(kol.DBGrid1.display_text(0, 2), "800");
        // Permanent vouchers alone drop voucher 2, so 1111 falls from 800 and 100 to 500 and 0,
        // and 5111 loses its row. The zero box brings in 4111, whose 50 on each side cancel out.
        kol.chkWithZero.set_checked(true);
        kol.rbFix.set_checked(true);
        kol.btnShow.user_click();
        EXPECT_EQ(grid(kol), (Rows { { "1111", "500", "0", "500", "0" }, { "3111", "0", "500", "0", "500" },
                                     { "4111", "50", "50", "0", "0" } }));
        // Both states must be back before the drill, because the windows below expect the 300 and
        // 100 of voucher 2.
        kol.rbBoth.set_checked(true);
        kol.btnShow.user_click();
        drill(kol, "1111");

        // The print hands the boxes to the trial balance, whose own zero box stays clear.
        kol.btnPrint.user_click();
        EXPECT_EQ(prog->frmReport.IRep->name(), "KolS");
        EXPECT_EQ(bound_rows(*prog), (Rows { { "1111", "صندوق", "800", "100" }, { "3111", "سرمايه", "0", "500" },
                                             { "5111", "هزينه هاي اداري", "0", "200" } }));
        EXPECT_FALSE(prog->frmTKol.visible());
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.d3.click();
    no_errors();
    // Expectations inside a handler count only if its window opens. Without this check a drill
    // that opened nothing would pass unseen.
    EXPECT_TRUE(reached_sub_detail);
}

TEST_F(ReviewGrids, EachDrillKeepsTheTabRangeAndStateItWasOpenedFrom)
{
    // Dates of vouchers 1 and 2, permanent only: voucher 1 alone. The voucher boxes name
    // voucher 3, which the date tab does not read.
    TfrmRvTKol& kol = prog->frmRvTKol;
    // The drilled windows must come up with the filter of the first one: the date page, its two
    // dates and permanent vouchers alone.
    auto same_filter = [&](ReviewGrid& w) {
        EXPECT_EQ(w.TabControl1.active_page_index(), 1);
        EXPECT_TRUE(w.pnlD.visible());
        EXPECT_FALSE(w.pnlS.visible());
        EXPECT_EQ(w.txtDF.text(), "05/01/01");
        EXPECT_EQ(w.txtDU.text(), "05/02/28");
        EXPECT_TRUE(w.rbFix.checked());
        EXPECT_FALSE(w.rbBoth.checked());
    };
    // Each level down shows the one account it was opened on and opens the next.
    struct Level {
        ReviewGrid& w;
        Rows rows;
        const char* next;   // the code drilled into, none at the last level
    };
    const Level levels[] = {
        { prog->frmRvTMoein, { { "2", "500", "0", "500", "0" } }, "2" },
        { prog->frmRvTTafsil, { { "10", "500", "0", "500", "0" } }, "10" },
        { prog->frmRvTRTafsil, { { "20", "500", "0", "500", "0" } }, nullptr },
    };
    std::vector<std::string> reached;
    // The lambda refers to an element of the levels array, not to a copy made for the round, so
    // the reference still holds when the windows open after the loop.
    for (const Level& level : levels)
        services.on_modal(level.w.name(), [&](forms::Form&) {
            reached.push_back(level.w.name());
            same_filter(level.w);
            EXPECT_EQ(grid(level.w), level.rows);
            if (level.next)
                drill(level.w, level.next);
            return ui::ModalResult::Cancel;
        });
    services.on_modal("frmRvTKol", [&](forms::Form&) {
        kol.TabControl1.choose_page(kol.TabSheet2);
        kol.txtDF.set_text("05/01/01");
        kol.txtDU.set_text("05/02/28");
        // Voucher 3 touches 4111 alone. If these boxes were read, 1111 would have no row and the
        // drill below would fail.
        kol.txtSF.set_text("3");
        kol.txtSU.set_text("3");
        kol.rbFix.set_checked(true);
        kol.btnShow.user_click();
        EXPECT_EQ(grid(kol), (Rows { { "1111", "500", "0", "500", "0" }, { "3111", "0", "500", "0", "500" } }));
        drill(kol, "1111");
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.d3.click();
    no_errors();
    // Proves that the three windows opened once each and in this order.
    EXPECT_EQ(reached, (std::vector<std::string> { "frmRvTMoein", "frmRvTTafsil", "frmRvTRTafsil" }));
}

TEST_F(ReviewGrids, ChecksAndEmptyGrids)
{
    TfrmRvTMoein& w = prog->frmRvTMoein;
    services.on_modal("frmRvTMoein", [&](forms::Form&) {
        w.SpeedButton1.user_click();
        EXPECT_TRUE(w.pnlOptions.visible());
        EXPECT_EQ(w.SpeedButton1.caption(), report_texts::kRvHide);
        EXPECT_EQ(w.DBGrid1.bounds().top, 351);
        w.txtSF.set_text("1");
        w.txtSU.set_text("3");
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kChooseKol);
        // Enter is sent to the window and reaches the box through the focus. It looks up the name
        // of 3111 and moves on to the show button.
        w.cmbKno.set_focus();
        w.cmbKno.set_text("3111");
        w.press(forms::Key::Enter);
        EXPECT_EQ(w.cmbKname.text(), "سرمايه");
        EXPECT_TRUE(w.btnShow.focused());
        // The year is still missing too, yet the message asks for the vouchers: an empty range is
        // reported before the year.
        w.txtSU.set_text("");
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
        w.txtSU.set_text("3");
        w.btnShow.user_click();
        EXPECT_EQ(services.last_message().text, report_texts::kChooseYear);
        w.rbtnCurrentYear.set_checked(true);
        // From 3 to 3 leaves voucher 3 alone, which has no line on 3111; starting from 1 would
        // have found the 500 of voucher 1.
        w.txtSF.set_text("3");
        w.btnShow.user_click();
        EXPECT_TRUE(grid(w).empty());
        w.DBGrid1.user_dbl_click();   // no row: nothing opens
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    no_errors();
}

}  // namespace
