// The bank accounts window rendered by the Qt front end with the accounts a firm keeps.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "program/Program.h"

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
