// The bank accounts window rendered by the Qt front end with the accounts a firm keeps.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "session/Program.h"

#include <QApplication>
#include <QImage>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class TreasuryOnScreen : public gui_test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        prog->start();
        prog->frmMain.init_current_year_and_anbar();
    }
};

TEST_F(TreasuryOnScreen, BankAccountsWithTwoAccounts)
{
    TfrmBanks& banks = prog->frmBanks;
    banks.show();
    gui::FormWindow* window = services.window_of(banks);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(gui_test::wait_until([&] { return window->isVisible(); }));
    // The user's keys and clicks through the window, each field ended by Enter.
    for (const auto& [bank, branch, acc, owner, balance] :
         { std::tuple { "ملت", "مرکزی", "0101-22-7", "شرکت نمونه", "1500000" },
           std::tuple { "سپه", "شعبه غرب", "4402-18", "شرکت نمونه", "250000" } }) {
        banks.cmbBank.set_focus();
        gui_test::user_enter_fields(window, { bank, branch, acc, owner });
        banks.txtMojoodi.select_all();
        gui_test::user_enter_fields(window, { balance, "1112", "1" });
        gui_test::user_click(window->widget_of("btnSave"));
    }
    auto* grid = qobject_cast<QTableView*>(window->widget_of("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    gui_test::user_click(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(banks.adoqBank.record_count(), 2);
    EXPECT_EQ(banks.cmbMName.text(), "بانك ملي");
    const QImage picture(QString::fromStdString(gui_test::screenshot(window, "bank_accounts").string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 400);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace

namespace {

// The reconciliation of a bank account whose books and statement disagree on a few
// amounts, run by the user's keys and a click on the books' option.
TEST_F(TreasuryOnScreen, BankReconciliationWithSurplusAmounts)
{
    const std::string y = prog->frmMain.strCurrentYear;
    auto& accounting = prog->dmHoruf.ADOConnection;
    int rno = 0;
    for (auto [bed, bes] : { std::pair { 1500000, 0 }, std::pair { 1500000, 0 }, std::pair { 1500000, 0 },
                             std::pair { 12750000, 0 }, std::pair { 0, 400000 }, std::pair { 0, 85000 } })
        test_support::exec(accounting, "insert into \"bs\" (\"s#\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"syear\") values (1, "
                                           + std::to_string(++rno) + ", 1112, 1, 'واريز', " + std::to_string(bed) + ", "
                                           + std::to_string(bes) + ", '" + y + "')");
    rno = 0;
    for (auto [bed, bes] : { std::pair { 0, 1500000 }, std::pair { 400000, 0 } })
        test_support::exec(accounting, "insert into \"blist\" (\"r#\", \"syear\", \"k#\", \"m#\", \"s#\", \"des\", \"bed\", \"bes\") values ("
                                           + std::to_string(++rno) + ", '" + y + "', 1112, 1, '1', 'خط', " + std::to_string(bed)
                                           + ", " + std::to_string(bes) + ")");
    TfrmConflictRep& rec = prog->frmConflictRep;
    rec.show();
    gui::FormWindow* window = services.window_of(rec);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(gui_test::wait_until([&] { return window->isVisible(); }));
    ASSERT_TRUE(rec.cmbKNo.focused());
    gui_test::user_enter_fields(window, { "1112", "1" });
    EXPECT_EQ(rec.cmbMName.text(), "بانك ملي");
    gui_test::user_click(window->widget_of("RadioButton2"));
    QApplication::processEvents();
    EXPECT_TRUE(rec.RadioButton2.checked());
    EXPECT_EQ(rec.sgBed.cell(1, 1), "1.500.000");
    EXPECT_EQ(rec.sgBed.cell(2, 1), "2");
    EXPECT_EQ(rec.sgBed.cell(1, 2), "12.750.000");
    EXPECT_EQ(rec.sgBes.cell(1, 1), "85.000");
    const QImage picture(QString::fromStdString(gui_test::screenshot(window, "bank_reconciliation").string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
