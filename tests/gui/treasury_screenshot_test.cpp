// The treasury's windows rendered by the Qt front end: the bank accounts a firm keeps, and
// a receipt typed through the receipts and payments window.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/Banks_Unit.h"
#include "treasury/DP_Unit.h"
#include "treasury/conflict_Rep_Unit.h"
#include "treasury/TreasuryTexts.h"

#include <QApplication>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Runs treasury windows of the started program with typed keys and clicks, then checks both the
// forms' models and the rows in the database. The accounts and reconciliation tests show a form
// without blocking and type straight into it. The receipt test opens its form modally, so its
// input is split into script steps that wait for a condition before they act. `SetUp` starts the
// program and sets the current year, which the reconciliation rows are stored under.
class TreasuryOnScreen : public gui_test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        prog->start();
        prog->frmMain.init_current_year_and_anbar();
    }
    // The window of a form the program made for one use, once it shows.
    static gui::FormWindow* shown_window(const std::string& form)
    {
        // Finds the window by form name among Qt's top-level widgets, since the test has no object
        // for a form the program creates itself. Hidden windows do not count, and null means it is
        // not on show yet.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<gui::FormWindow*>(w); window && window->isVisible() && window->form().name() == form)
                return window;
        return nullptr;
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
        // Puts the entry back at the first field, so the second account is typed along the same
        // path as the first.
        banks.cmbBank.set_focus();
        gui_test::user_enter_fields(window, { bank, branch, acc, owner });
        // Selects what the balance box already holds, so the typed amount replaces it instead of
        // being added to it.
        banks.txtMojoodi.select_all();
        gui_test::user_enter_fields(window, { balance, "1112", "1" });
        gui_test::user_click(window->widget_of("btnSave"));
    }
    auto* grid = qobject_cast<QTableView*>(window->widget_of("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    // Clicks the second row, whose index is 1. `visualRect` gives viewport coordinates, which is
    // why the viewport receives the click.
    gui_test::user_click(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(banks.adoqBank.record_count(), 2);
    // The name belongs to the account codes 1112 and 1 typed above, and was looked up by the
    // program, not typed.
    EXPECT_EQ(banks.cmbMName.text(), "بانك ملي");
    // The picture is read back from the saved file, so a failed save shows up as a null image.
    const QImage picture(QString::fromStdString(gui_test::screenshot(window, "bank_accounts").string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 400);
    // The streamed part is evaluated only when the check fails, so `front()` is not called on an
    // empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Two received cheques taken in for cash: the kinds chosen by keys, the cheques picked with
// double clicks in the picker, the date and description typed, Enter on the description saves.
TEST_F(TreasuryOnScreen, AReceiptOfTwoChequesTypedThroughTheWindow)
{
    auto& suite = prog->dmHoruf.adocTirbel;
    // Two cheques with status 0, of 1,200,000 and 800,000. Their sum of 2,000,000 is what the
    // window and the stored rows must show later.
    for (const char* sql : {
             "insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (1, 'ملت', '0101-22-7', 1)",
             "insert into \"cheq\" (\"ch#\", \"edate\", \"bank\", \"cprice\", \"payer\", \"status\", \"ifbargashti\", \"bid\")"
             " values ('4411', '05/09/10', 'ملت', 1200000, 'شركت نمونه', 0, 0, 0)",
             "insert into \"cheq\" (\"ch#\", \"edate\", \"bank\", \"cprice\", \"payer\", \"status\", \"ifbargashti\", \"bid\")"
             " values ('4412', '05/10/10', 'سپه', 800000, 'شركت نمونه', 0, 0, 0)",
         })
        test_support::exec(suite, sql);
    TfrmDP& dp = prog->frmDP;
    gui::FormWindow* window = nullptr;
    gui_test::Script script;
    // `show_modal` does not return until the form closes, so the remaining steps run from within
    // its event loop.
    script.step("open", [] { return true; }, [&] { dp.show_modal(); });
    // The condition also fills `window`, which the later steps use. Focus on the kind box is
    // awaited because the arrow keys go to whatever has the focus.
    script.step("receiver", [&] { return (window = services.window_of(dp)) && window->isVisible() && dp.cmbTypeRec.focused(); },
                [&] {
                    // Nothing is chosen at first, so five presses of Down lead from index -1 to
                    // index 4.
                    for (int i = 0; i < 5; ++i) gui_test::user_key(window, Qt::Key_Down);
                    EXPECT_EQ(dp.cmbTypeRec.item_index(), 4);
                    gui_test::user_click(window->widget_of("btnCheqRec"));
                });
    script.step("cheques", [&] { return shown_window("frmCheqGrid") != nullptr; }, [&] {
        gui::FormWindow* picker = shown_window("frmCheqGrid");
        auto* grid = qobject_cast<QTableView*>(picker->widget_of("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        // A user's two double clicks, not one burst of four clicks.
        for (int row : { 0, 1 }) {
            gui_test::user_double_click(grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center());
            // Waits past the double-click interval so that Qt does not join the clicks on the
            // second row to those on the first.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
        }
        gui_test::screenshot(picker, "receipt_cheque_picker");
        gui_test::user_click(picker->widget_of("btnSubmit"));
    });
    // The picker must be gone and the main window active again, otherwise the keys would go to the
    // wrong window.
    script.step("payer, date and description", [&] { return !shown_window("frmCheqGrid") && window->isActiveWindow(); }, [&] {
        EXPECT_EQ(dp.lblCheqPriceRec.caption(), "2'000'000");
        // Tabs until the payer's kind has the focus. The limit of 12 keeps the loop finite if the
        // focus never gets there.
        for (int i = 0; i < 12 && !dp.cmbTypePay.focused(); ++i) gui_test::user_key(window, Qt::Key_Tab);
        gui_test::user_key(window, Qt::Key_Down);
        EXPECT_EQ(dp.cmbTypePay.item_index(), 0);
        gui_test::user_key(window, Qt::Key_Return);
        // Six digits fill the date, so "050214" is stored as 05/02/14. The empty entry passes the
        // next field with Enter alone.
        gui_test::user_enter_fields(window, { "050214", "" });
        // Typed without a closing Enter, since Enter here saves. That leaves time to take the
        // picture of the filled window.
        gui_test::user_type(window, "چك هاي فروش");
        gui_test::screenshot(window, "receipts_and_payments");
        gui_test::user_key(window, Qt::Key_Return);
    });
    // Waits for the message and for the kind to be cleared, so the rows are read after the saving
    // has finished.
    script.step("saved", [&] { return !boxes.empty() && dp.cmbTypeRec.item_index() < 0; }, [&] {
        EXPECT_EQ(boxes, (std::vector<std::string> { treasury_texts::dpSaved }));
        // One debit and one credit of 2,000,000 keep the entry balanced. The kind at index 4 is
        // stored as -5 and the one at index 0 as -1, and the date is put in front of the
        // description.
        EXPECT_EQ(test_support::rows(suite, "select \"c#\", \"f#\", \"des\", \"bed\", \"bes\" from \"tasvieh\" order by \"id\""),
                  (test_support::Rows { { "-5", "-1", "05/02/14:   چك هاي فروش", "2000000", "0" },
                                        { "-1", "-1", "05/02/14:   چك هاي فروش", "0", "2000000" } }));
        // Both cheques move from status 0 to 1, so the receipt marks them as well as adding its
        // own rows.
        EXPECT_EQ(test_support::rows(suite, "select \"status\" from \"cheq\" order by \"ch#\""), (test_support::Rows { { "1" }, { "1" } }));
        gui_test::user_key(window, Qt::Key_Escape);
    });
    // Has nothing to do: the script counts as finished only once the form is really closed.
    script.step("closed", [&] { return !dp.visible(); }, [] {});
    script.start([this] { services.terminate(); });
    ASSERT_TRUE(gui_test::wait_until([&] { return script.finished(); }, 60000));
    // Names the step that did not get through, if there was one.
    EXPECT_EQ(script.stalled_at(), "");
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
    // The books hold three debits of 1,500,000, one debit of 12,750,000, and credits of 400,000
    // and 85,000.
    for (auto [bed, bes] : { std::pair { 1500000, 0 }, std::pair { 1500000, 0 }, std::pair { 1500000, 0 },
                             std::pair { 12750000, 0 }, std::pair { 0, 400000 }, std::pair { 0, 85000 } })
        test_support::exec(accounting, "insert into \"bs\" (\"s#\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"syear\") values (1, "
                                           + std::to_string(++rno) + ", 1112, 1, 'واريز', " + std::to_string(bed) + ", "
                                           + std::to_string(bes) + ", '" + y + "')");
    // The statement's rows are numbered from 1 again, apart from the books' rows.
    rno = 0;
    // A bank's statement mirrors the books: its credit of 1,500,000 answers one of the book
    // debits, and its debit of 400,000 answers the book credit.
    for (auto [bed, bes] : { std::pair { 0, 1500000 }, std::pair { 400000, 0 } })
        test_support::exec(accounting, "insert into \"blist\" (\"r#\", \"syear\", \"k#\", \"m#\", \"s#\", \"des\", \"bed\", \"bes\") values ("
                                           + std::to_string(++rno) + ", '" + y + "', 1112, 1, '1', 'خط', " + std::to_string(bed)
                                           + ", " + std::to_string(bes) + ")");
    TfrmConflictRep& rec = prog->frmConflictRep;
    rec.show();
    gui::FormWindow* window = services.window_of(rec);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(gui_test::wait_until([&] { return window->isVisible(); }));
    // The keys that follow go to the focused box, so the form has to open with the general
    // account's box ready.
    ASSERT_TRUE(rec.cmbKNo.focused());
    gui_test::user_enter_fields(window, { "1112", "1" });
    EXPECT_EQ(rec.cmbMName.text(), "بانك ملي");
    gui_test::user_click(window->widget_of("RadioButton2"));
    QApplication::processEvents();
    EXPECT_TRUE(rec.RadioButton2.checked());
    // Cells are addressed by column, then row. One of the three equal debits is matched, so
    // 1,500,000 remains with a count of 2 beside it, and 12,750,000 follows on the next row.
    EXPECT_EQ(rec.sgBed.cell(1, 1), "1.500.000");
    EXPECT_EQ(rec.sgBed.cell(2, 1), "2");
    EXPECT_EQ(rec.sgBed.cell(1, 2), "12.750.000");
    // The 400,000 has its match in the statement, which leaves 85,000 as the credit surplus.
    EXPECT_EQ(rec.sgBes.cell(1, 1), "85.000");
    const QImage picture(QString::fromStdString(gui_test::screenshot(window, "bank_reconciliation").string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
