// The real program as a bookkeeper uses it: every key and click goes through the window
// system's path (so Qt's modal blocking applies), from the login to the reports.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "install/installation.h"
#include "program_fixture.h"
#include "program/Program.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/Banks_Unit.h"
#include "vouchers/SStatus_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "accounts/Des_Unit.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Scenarios are written as steps of a script, each with a name, a condition to wait for and an
// action. The helpers here merely queue steps; nothing is clicked until the test calls play. State
// that a step needs must therefore be read inside its lambdas, not while the script is being put
// together.
class Bookkeeper : public gui_test::ProgramOnScreen {
protected:
    // From the main window: the general trial balance run and read while its report is up,
    // then the general ledger of the accounts from..to; each report and each window closed
    // with Escape. The screenshots carry `shots` in their names, so that each scenario keeps
    // its own whichever of them runs last.
    void run_reports(gui_test::Script& script, std::function<bool()> main_ready,
                     std::function<void(const report::Document&)> read_balance, const QString& from, const QString& to,
                     std::function<void(const report::Document&)> read_ledger, const std::string& shots = "bookkeeper")
    {
        // This function has returned by the time the steps run, so the parameters are captured by
        // value. `balance` and `ledger` may be captured by reference because they refer to forms
        // owned by the program, which outlive the script.
        TfrmTKol& balance = prog->frmTKol;
        script.step("open the trial balance", [this, main_ready] { return main_ready() && usable(&window(prog->frmMain)); },
                    [this] { click_ribbon("تراز حسابها", "تراز", "تراز کل(&Z)"); });
        script.step("run the trial balance", [this, &balance] { return usable(&window(balance)); }, [this, &balance, shots] {
            gui_test::screenshot(&window(balance), shots + "_trial_balance_filter");
            QWidget* show = widget(balance, "btnShow");
            ASSERT_TRUE(show->isVisible());
            // The button's centre is mapped into window coordinates to prove that a user could
            // reach it. A button laid out beyond the window's edge can still count as visible, and
            // a click sent straight to it would hide the problem.
            ASSERT_TRUE(window(balance).rect().contains(show->mapTo(&window(balance), show->rect().center())));
            gui_test::user_click(show);
        });
        script.step("read the trial balance", [this] { return usable(&window(prog->frmReport)); }, [this, read_balance, shots] {
            // The report is identified by its internal name before its content is read, so that a
            // wrong report fails here and not in the caller's checks.
            EXPECT_EQ(prog->frmReport.IRep->name(), "KolS");
            // The caller's checks run while the report is still open, as the viewer's document is
            // read before Escape is sent.
            read_balance(prog->frmReport.Viewer.document());
            gui_test::screenshot(&window(prog->frmReport), shots + "_trial_balance");
            gui_test::user_key(&window(prog->frmReport), Qt::Key_Escape);
        });
        // Both conditions are needed: the report must be gone and the filter window must accept
        // input again. An Escape sent earlier could be blocked by the report's modality or reach
        // the wrong window.
        script.step("close the trial balance",
                    [this, &balance] { return !prog->frmReport.visible() && usable(&window(balance)); },
                    [this, &balance] { gui_test::user_key(&window(balance), Qt::Key_Escape); });

        TfrmORDaftar& ledger = prog->frmORDaftar;
        script.step("open the ledger", [this, &balance] { return !balance.visible() && usable(&window(prog->frmMain)); },
                    [this] { click_ribbon("دفاتر ", "دفاتر", "دفتر کل(&Z)"); });
        script.step("run the ledger", [this, &ledger] { return usable(&window(ledger)); }, [this, &ledger, from, to, shots] {
            // The click puts the focus in the box, and the code typed next goes to whichever
            // control has the focus. The same pairing follows for the upper bound.
            gui_test::user_click(widget(ledger, "cmbKno"));
            gui_test::user_enter_fields(&window(ledger), {from});
            gui_test::user_click(widget(ledger, "cmbKnoU"));
            gui_test::user_enter_fields(&window(ledger), {to});
            gui_test::screenshot(&window(ledger), shots + "_ledger_filter");
            gui_test::user_click(widget(ledger, "btnShowDafKol"));
        });
        script.step("read the ledger", [this] { return usable(&window(prog->frmReport)); }, [this, read_ledger, shots] {
            EXPECT_EQ(prog->frmReport.IRep->name(), "Daftko");
            read_ledger(prog->frmReport.Viewer.document());
            gui_test::screenshot(&window(prog->frmReport), shots + "_ledger");
            gui_test::user_key(&window(prog->frmReport), Qt::Key_Escape);
        });
        script.step("close the ledger", [this, &ledger] { return !prog->frmReport.visible() && usable(&window(ledger)); },
                    [this, &ledger] { gui_test::user_key(&window(ledger), Qt::Key_Escape); });
        // An empty action with a condition: the script does not finish until the ledger window has
        // really closed.
        script.step("done", [&ledger] { return !ledger.visible(); }, [] {});
    }

    // From the main window: voucher entry opened from the ribbon, a two-line opening voucher
    // typed by keys and saved with F10.
    void type_opening_voucher(gui_test::Script& script)
    {
        TfrmSanad& sanad = prog->frmSanad;
        script.step("open voucher entry", [this] { return usable(&window(prog->frmMain)); },
                    [this] { click_ribbon("اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"); });
        // Waiting for the window alone is not enough. Typed keys go to the focused control, so the
        // date box must have the focus before the first field is sent.
        script.step("type the voucher", [this, &sanad] { return usable(&window(sanad)) && sanad.txtDate.focused(); },
                    [this, &sanad] {
                        QWidget* w = &window(sanad);
                        // The date box selects its text on entry; the year is fixed, so the month and day follow.
                        gui_test::user_enter_fields(w, {"0203", "", "افتتاحیه"});
                        // The two lines balance. Here the amount is the fourth field, the debit;
                        // in the next line it is the fifth, the credit.
                        gui_test::user_enter_fields(w, {"1111", "1", "موجودي صندوق", "1500000"});
                        gui_test::user_enter_fields(w, {"3111", "1", "سرمايه", "", "1500000"});
                        // The year is taken from the box itself, so the test holds in whatever
                        // year the book is open. Typing 0203 must give month 02 and day 03.
                        EXPECT_EQ(sanad.txtDate.text(), sanad.txtDate.text().substr(0, 2) + "/02/03");
                        EXPECT_EQ(sanad.txtSumBed.text(), "1500000");
                        EXPECT_EQ(sanad.txtSumBes.text(), "1500000");
                        // The result of saving is not checked here. Callers wait for the voucher
                        // number to become 2, which happens when voucher 1 is stored and entry
                        // moves on to the next.
                        gui_test::user_key(w, Qt::Key_F10);
                    });
    }

};

TEST_F(Bookkeeper, OpensTheTrialBalanceAndTheLedgerFromTheRibbonRunsThemAndClosesThem)
{
    gui_test::Script script;
    log_in(script);
    run_reports(
        script, [] { return true; },
        [](const report::Document& doc) {
            // A new book: the report is the general trial balance, down to its totals row.
            ASSERT_FALSE(doc.pages.empty());
            // Both fatal checks guard the back() calls, which are undefined on an empty vector.
            ASSERT_FALSE(doc.pages.back().rows.empty());
            EXPECT_EQ(doc.pages.back().rows.back().kind, report::RowKind::Total);
        },
        "1111", "3111", [](const report::Document&) {}, "bookkeeper_new_book");

    play(script, 90000);
    // Message boxes that came up during the run are collected in `boxes`. This scenario expects
    // none, so whatever is left there fails the test and is printed with its text.
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

// The detail row of a report that carries the given cell, or nothing.
const report::Row* row_with(const report::Document& doc, const std::string& cell)
{
    // The first match in page order wins. Totals rows are passed over, since they may carry the
    // same amount or text as a detail row. The returned pointer points into `doc` and must not be
    // kept longer than the document.
    for (const auto& page : doc.pages)
        for (const auto& row : page.rows)
            if (row.kind == report::RowKind::Detail && std::find(row.cells.begin(), row.cells.end(), cell) != row.cells.end())
                return &row;
    return nullptr;
}

bool has_cell(const report::Row* row, const std::string& cell)
{
    // A null row gives false, so the result of row_with can be passed in directly and a missing
    // row shows up as a failed expectation instead of a crash. The whole cell must match, with its
    // separators: "1,500,000", not "1500000".
    return row && std::find(row->cells.begin(), row->cells.end(), cell) != row->cells.end();
}

TEST_F(Bookkeeper, AVoucherTypedAndSavedByKeysShowsInTheTrialBalanceAndTheLedger)
{
    gui_test::Script script;
    log_in(script);
    TfrmSanad& sanad = prog->frmSanad;
    type_opening_voucher(script);
    // The number 2 is the sign that voucher 1 was stored and the form is ready for the next one.
    // Reading the table before that could find it empty.
    script.step("saved", [&] { return usable(&window(sanad)) && sanad.txtSno.text() == "2"; }, [&] {
        // Ordering by account makes the comparison independent of the order in which the lines
        // were stored: 1111 with the debit comes before 3111 with the credit.
        EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection,
                                     "select \"s#\", \"k#\", \"bed\", \"bes\" from \"bs\" order by \"k#\""),
                  (test_support::Rows{{"1", "1111", "1500000", "0"}, {"1", "3111", "0", "1500000"}}));
        gui_test::user_key(&window(sanad), Qt::Key_Escape);
    });

    // The reports may start once voucher entry has closed. The ledger is limited to 1111 at both
    // ends, so its line is looked up by description, not by account code.
    run_reports(
        script, [&] { return !sanad.visible(); },
        [](const report::Document& doc) {
            EXPECT_TRUE(has_cell(row_with(doc, "1111"), "1,500,000")) << "the cash account's debit";
            EXPECT_TRUE(has_cell(row_with(doc, "3111"), "1,500,000")) << "the capital account's credit";
        },
        "1111", "1111",
        [](const report::Document& doc) {
            EXPECT_TRUE(has_cell(row_with(doc, "موجودي صندوق"), "1,500,000")) << "the cash line with its debit";
        });

    play(script, 90000);
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

TEST_F(Bookkeeper, ADoubleClickOnARowOfTheStatusListOpensItsVoucherOverTheList)
{
    gui_test::Script script;
    log_in(script);
    TfrmSanad& sanad = prog->frmSanad;
    TfrmSStatus& list = prog->frmSStatus;
    type_opening_voucher(script);
    // Voucher entry now shows the blank voucher 2. Leaving it there matters later, when the number
    // 1 proves that the form was filled from the list.
    script.step("leave voucher entry", [&] { return usable(&window(sanad)) && sanad.txtSno.text() == "2"; },
                [&] { gui_test::user_key(&window(sanad), Qt::Key_Escape); });
    script.step("open the status list", [&] { return !sanad.visible() && usable(&window(prog->frmMain)); },
                [this] { click_ribbon("اسناد", "صدور و مشاهده سند", "مشاهده وضعیت سند(&Y)"); });
    // The list window can be up before its query has been filled, so the step also waits for the
    // one stored voucher to be counted.
    script.step("double-click the voucher", [&] { return usable(&window(list)) && list.adoqSStatus.record_count() == 1; },
                [&] {
                    gui_test::screenshot(&window(list), "bookkeeper_status_list");
                    // The form's grid is a Qt table view on screen. The cast gives access to the
                    // cell geometry needed to aim the mouse.
                    auto* view = qobject_cast<QTableView*>(widget(list, "DBGrid1"));
                    ASSERT_NE(view, nullptr);
                    ASSERT_EQ(view->model()->rowCount(), 1);
                    // visualRect is given in viewport coordinates, which is why the mouse events
                    // below go to the viewport and not to the view.
                    const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
                    // On a real mouse a double click begins with an ordinary click, so that one is
                    // sent first at the same point.
                    gui_test::user_click(view->viewport(), at);
                    gui_test::user_double_click(view->viewport(), at);
                });
    // The form was last seen with number 2; waiting for 1 makes sure the stored voucher has been
    // loaded before its totals are read.
    script.step("voucher entry shows it", [&] { return usable(&window(sanad)) && sanad.txtSno.text() == "1"; }, [&] {
        // The stored voucher, its two lines and totals, over the list that opened it.
        EXPECT_TRUE(list.visible());
        EXPECT_EQ(sanad.txtSumBed.text(), "1500000");
        EXPECT_EQ(sanad.txtSumBes.text(), "1500000");
        EXPECT_EQ(sanad.txtDate.text(), prog->frmMain.strCurrentYear + "/02/03");
        gui_test::screenshot(&window(sanad), "bookkeeper_voucher_from_status_list");
        gui_test::user_key(&window(sanad), Qt::Key_Escape);
    });
    // Closing the voucher must return control to the list beneath it, which is then closed by its
    // own Escape.
    script.step("back in the list", [&] { return !sanad.visible() && usable(&window(list)); },
                [&] { gui_test::user_key(&window(list), Qt::Key_Escape); });
    script.step("done", [&] { return !list.visible(); }, [] {});
    play(script, 90000);
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

// F12 on a line's description opens the standard descriptions beside voucher entry, which
// is modal over the main window: the descriptions window still takes the user's keys.
TEST_F(Bookkeeper, F12OnADescriptionOpensTheStandardDescriptionsThatTakeKeysBesideVoucherEntry)
{
    gui_test::Script script;
    log_in(script);
    TfrmSanad& sanad = prog->frmSanad;
    TfrmDes& des = prog->frmDes;
    script.step("open voucher entry", [this] { return usable(&window(prog->frmMain)); },
                [this] { click_ribbon("اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"); });
    script.step("type a line", [&] { return usable(&window(sanad)) && sanad.txtDate.focused(); }, [&] {
        QWidget* w = &window(sanad);
        gui_test::user_enter_fields(w, {"0203", "", "head"});
        gui_test::user_enter_fields(w, {"3111", "1"});
        // What F12 opens depends on the current column, so the test stops here if the two account
        // codes did not bring the cursor to the description.
        ASSERT_EQ(sanad.DBGrid1.column_field(sanad.DBGrid1.selected_index()), "des");
        gui_test::user_key(w, Qt::Key_F12);
    });
    // The focus condition is the heart of this scenario: with voucher entry still open and modal,
    // the descriptions window has to be usable and hold the focus in its text box.
    script.step("type a description", [&] { return usable(&window(des)) && des.memDes.focused(); }, [&] {
        EXPECT_TRUE(sanad.visible());
        EXPECT_EQ(des.txtKNo.text(), "3111");
        EXPECT_EQ(des.txtMNo.text(), "1");
        gui_test::screenshot(&window(des), "bookkeeper_standard_descriptions_from_voucher");
        gui_test::user_type(&window(des), "سرمايه اوليه");
        gui_test::user_key(&window(des), Qt::Key_Return);
        // Return has saved the text under the account and subsidiary taken over from the voucher
        // line. The window stays open after that and is closed by the Escape below.
        EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select \"k#\", \"m#\", \"des\" from \"des\""),
                  (test_support::Rows{{"3111", "1", "سرمايه اوليه"}}));
        gui_test::user_key(&window(des), Qt::Key_Escape);
    });
    // Voucher entry must become usable again once the descriptions window is gone. The line begun
    // there is left unsaved.
    script.step("back in voucher entry", [&] { return !des.visible() && usable(&window(sanad)); },
                [&] { gui_test::user_key(&window(sanad), Qt::Key_Escape); });
    script.step("done", [&] { return !sanad.visible(); }, [] {});
    play(script, 90000);
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

// An ordinary user works with the rights the moderator gave and no others: with every right
// she types a voucher, its date refused once and then typed with its year, and saves it; the
// bank accounts, which ask for no right, open for her as for anyone.
TEST_F(Bookkeeper, AnOrdinaryUserWithEveryRightTypesAVoucherAndOpensTheBankAccounts)
{
    {
        // The user has to exist before the login, so she is written straight into the book's
        // database. The inner scope ends the connection before the program goes to work on the
        // same data.
        test_support::Catalogue book(install::data_folder(temp.path()), "DZoda");
        test_support::add_user(book.connection(), "5", "4321", false, "1111", "1111111111", "1111111111",
                               "1111111111");
    }
    gui_test::Script script;
    log_in(script, "5", "4321");
    TfrmSanad& sanad = prog->frmSanad;
    script.step("open voucher entry", [this] { return usable(&window(prog->frmMain)); },
                [this] { click_ribbon("اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"); });
    // Four digits are read as month and day. Month 7 of the Persian solar calendar has 30 days, so
    // 0731 names a day that does not exist.
    script.step("type an impossible date", [&] { return usable(&window(sanad)) && sanad.txtDate.focused(); },
                [&] { gui_test::user_enter_fields(&window(sanad), {"0731"}); });
    script.step("type the date with its year, then the voucher",
                // The refusal empties the box once its message returns: typing before that
                // would be typed into the refused date and then emptied with it.
                [&] {
                    return !boxes.empty() && usable(&window(sanad)) && sanad.txtDate.focused()
                        && sanad.txtDate.text().find("07/31") == std::string::npos;
                }, [&] {
                    // The refusal is expected, so its exact text is checked and the list is then
                    // emptied; otherwise the check at the end of the test would report it as a
                    // failure.
                    EXPECT_EQ(boxes, std::vector<std::string>{"تاريخ نادرست است"});
                    boxes.clear();
                    QWidget* w = &window(sanad);
                    // Six digits carry the year as well: 050925 becomes 05/09/25, where four
                    // digits would have kept the year already in the box.
                    gui_test::user_enter_fields(w, {"050925", "", "افتتاحیه"});
                    gui_test::user_enter_fields(w, {"1111", "1", "موجودي صندوق", "1500000"});
                    gui_test::user_enter_fields(w, {"3111", "1", "سرمايه", "", "1500000"});
                    EXPECT_EQ(sanad.txtDate.text(), "05/09/25");
                    gui_test::user_key(w, Qt::Key_F10);
                });
    script.step("saved", [&] { return usable(&window(sanad)) && sanad.txtSno.text() == "2"; }, [&] {
        // Exactly one voucher header is stored, with the corrected date; the refused attempt has
        // left nothing behind.
        EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select \"s#\", \"sdate\" from \"hs\""),
                  (test_support::Rows{{"1", "05/09/25"}}));
        gui_test::user_key(&window(sanad), Qt::Key_Escape);
    });
    TfrmBanks& banks = prog->frmBanks;
    script.step("open the bank accounts", [&] { return !sanad.visible() && usable(&window(prog->frmMain)); },
                [this] { click_ribbon("امور مالی", "حساب های بانکی", "تعریف حسابهای بانکی(&Z)"); });
    script.step("close the bank accounts", [&] { return usable(&window(banks)); }, [&] {
        gui_test::screenshot(&window(banks), "ordinary_user_bank_accounts");
        gui_test::user_key(&window(banks), Qt::Key_Escape);
    });
    script.step("done", [&] { return !banks.visible(); }, [] {});
    play(script, 90000);
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

// An ordinary user without the right to issue vouchers: the ribbon's voucher entry does
// nothing for her, while a window that asks for no right still opens.
TEST_F(Bookkeeper, AnOrdinaryUserWithoutTheRightToIssueVouchersCannotOpenVoucherEntry)
{
    {
        test_support::Catalogue book(install::data_folder(temp.path()), "DZoda");
        // Null in place of the rights strings: this user exists and can log in, but has been given
        // no right.
        test_support::add_user(book.connection(), "6", "8765", false, nullptr, nullptr, nullptr, nullptr);
    }
    gui_test::Script script;
    log_in(script, "6", "8765");
    TfrmBanks& banks = prog->frmBanks;
    script.step("try voucher entry, then the bank accounts", [this] { return usable(&window(prog->frmMain)); }, [&] {
        click_ribbon("اسناد", "صدور و مشاهده سند", "صدور سند(&Z)");
        // Lets events queued by the click be handled before the check. Without it, a window about
        // to open would not be visible yet and the expectation would pass for the wrong reason.
        QApplication::processEvents();
        EXPECT_FALSE(prog->frmSanad.visible());
        click_ribbon("امور مالی", "حساب های بانکی", "تعریف حسابهای بانکی(&Z)");
    });
    script.step("close the bank accounts", [&] { return usable(&window(banks)); },
                [&] { gui_test::user_key(&window(banks), Qt::Key_Escape); });
    script.step("done", [&] { return !banks.visible(); }, [] {});
    play(script, 90000);
    // Checked once more after the whole script, in case voucher entry came up later than the first
    // check.
    EXPECT_FALSE(prog->frmSanad.visible());
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

TEST_F(Bookkeeper, EveryRibbonCommandOfABuiltWindowOpensAWindowThatTakesKeysAndCloses)
{
    gui_test::Script script;
    log_in(script);
    // Captions are gathered here rather than failing inside the callback, so the walk through the
    // ribbon goes on after a window that ignored the key.
    std::vector<std::string> took_no_key;
    walk_ribbon(script, ribbon_windows(), [&](gui::FormWindow& w, const std::string& caption) {
        // Tab moves the focus wherever there are two places to go.
        forms::Control* before = w.form().active_control();
        gui_test::user_key(&w, Qt::Key_Tab);
        // Three things must hold before a window is reported: it had a focused control, there is
        // another control for Tab to reach, and the focus did not move. A window with a single
        // place to go is thus not counted as a failure.
        if (before && w.form().find_next(*before) != before && w.form().active_control() == before)
            took_no_key.push_back(caption);
        gui_test::screenshot(&w, "ribbon_" + w.form().name());
    });
    play(script, 240000);
    // The message after << is evaluated when the expectation fails, and the list then has at least
    // one entry, so front() is never called on an empty vector.
    EXPECT_TRUE(took_no_key.empty()) << took_no_key.front();
}

}  // namespace
