// Where the keyboard goes and what the keys do there, through the window system's path: a
// window the desktop activates under a modal one, dates typed into masked boxes, Escape in
// the bank statement, an exit handler keeping its box.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "program_fixture.h"
#include "program/Program.h"
#include "accounts/Des_Unit.h"
#include "reports/TKol_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "treasury/BList_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kBadDate = "تاريخ نادرست است";

class KeyboardOnScreen : public gui_test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        prog->start();
        prog->frmMain.init_current_year_and_anbar();
        prog->frmMain.intLevels = 2;
        // As after the login: the login window is gone and takes the keyboard no more.
        ASSERT_TRUE(gui_test::wait_until([this] { return ProgramOnScreen::shown(prog->frmPass); }));
        prog->frmPass.hide();
    }

    gui::FormWindow& shown(forms::Form& form)
    {
        form.show();
        gui::FormWindow& w = window(form);
        EXPECT_TRUE(gui_test::wait_until([&] { return w.isVisible() && w.isActiveWindow(); })) << form.name();
        return w;
    }

    // The key goes where the desktop sends the keyboard: the window it made active.
    static void key_to_focus_window(Qt::Key key)
    {
        QApplication::processEvents();
        QWindow* target = QGuiApplication::focusWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
    }

    // The statement of the bank account 1112 / 1, up to its new line in the grid.
    void choose_bank_account(QWidget* statement)
    {
        gui_test::user_enter_fields(statement, { "1112", "1" });
        ASSERT_TRUE(gui_test::wait_until([&] { return prog->frmBList.DBGrid1.focused(); }));
    }
};

TEST_F(KeyboardOnScreen, ClickingTheOwnerOfAModalWindowGivesTheKeyboardBackToTheModalOne)
{
    gui::FormWindow& main = shown(prog->frmMain);
    TfrmBList& statement = prog->frmBList;
    std::vector<QWindow*> activated;
    QObject listening;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &listening, [&](QWindow* w) { activated.push_back(w); });
    bool checked = false;
    gui_test::when_modal([&](QWidget* modal) {
        checked = true;
        EXPECT_EQ(modal, &window(statement));
        EXPECT_TRUE(gui_test::wait_until([&] { return QGuiApplication::focusWindow() == modal->windowHandle(); }));
        // The user clicks the main window: the desktop activates it, as it does.
        activated.clear();
        main.windowHandle()->requestActivate();
        EXPECT_TRUE(gui_test::wait_until([&] {
            return !activated.empty() && activated.front() == main.windowHandle() &&
                   QGuiApplication::focusWindow() == modal->windowHandle();
        })) << "the keyboard stays with the main window, which the statement blocks";
        EXPECT_TRUE(statement.active());
        EXPECT_FALSE(prog->frmMain.active());
        key_to_focus_window(Qt::Key_Escape);
        EXPECT_TRUE(gui_test::wait_until([&] { return !statement.visible(); })) << "Escape never reached the statement";
        if (statement.visible()) statement.close();
    });
    statement.show_modal();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(KeyboardOnScreen, TheBankStatementClosesOnTheFirstEscapeOnceItsNewLineIsBegun)
{
    gui::FormWindow& main = shown(prog->frmMain);
    TfrmBList& statement = prog->frmBList;
    int escapes = 0;
    gui_test::when_modal([&](QWidget* modal) {
        choose_bank_account(modal);
        gui_test::screenshot(modal, "bank_statement_new_line");
        for (; escapes < 2 && statement.visible(); ++escapes) {
            gui_test::user_key(modal, Qt::Key_Escape);
            gui_test::wait_until([&] { return !statement.visible(); }, 500);
        }
        if (statement.visible()) statement.close();
    });
    statement.show_modal();
    EXPECT_EQ(escapes, 1);
    gui_test::screenshot(&main, "bank_statement_after_one_escape");
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select count(*) from \"blist\""),
              (test_support::Rows { { "0" } }))
        << "the untouched line is not stored";
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Voucher entry's date box in the fiscal year 05: a date refused and typed again, emptied
// with Backspace, selected with Ctrl+A and typed with its year; the voucher is saved on it.
TEST_F(KeyboardOnScreen, VoucherEntryTakesTheDateAsTypedWhereverItsCaretStands)
{
    TfrmSanad& sanad = prog->frmSanad;
    gui::FormWindow& w = shown(sanad);
    ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtDate.focused(); }));
    ASSERT_EQ(sanad.txtDate.text(), "05/  /  ");
    struct Case {
        const char* way;
        std::vector<int> keys;   // before the typing
        Qt::KeyboardModifiers modifiers;
        QString typed;
        std::string text;
    };
    const Case cases[] = {
        { "refused, then typed again", {}, Qt::NoModifier, "0101", "05/01/01" },
        { "emptied with Backspace", { Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace },
          Qt::NoModifier, "0631", "05/06/31" },
        { "selected with Ctrl+A", { Qt::Key_A }, Qt::ControlModifier, "1225", "05/12/25" },
        { "selected with Ctrl+A, typed with its year", { Qt::Key_A }, Qt::ControlModifier, "050925", "05/09/25" },
    };
    gui_test::user_enter_fields(&w, { "0731" });
    ASSERT_EQ(boxes, std::vector<std::string> { kBadDate });
    boxes.clear();
    EXPECT_TRUE(sanad.txtDate.focused());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        for (int key : c.keys) gui_test::user_key(&w, key, c.modifiers);
        gui_test::user_type(&w, c.typed);
        QApplication::processEvents();
        EXPECT_EQ(sanad.txtDate.text(), c.text);
        EXPECT_EQ(w.widget_of("txtDate")->property("text").toString().toStdString(), c.text);
    }
    gui_test::screenshot(&w, "voucher_entry_date_typed_in_full");
    gui_test::user_enter_fields(&w, { "", "", "افتتاحیه" });
    gui_test::user_enter_fields(&w, { "1111", "1", "موجودي صندوق", "1500000" });
    gui_test::user_enter_fields(&w, { "3111", "1", "سرمايه", "", "1500000" });
    gui_test::user_key(&w, Qt::Key_F10);
    ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtSno.text() == "2"; }));
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select \"s#\", \"sdate\" from \"hs\""),
              (test_support::Rows { { "1", "05/09/25" } }));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// More than the header's description and a line's description hold, pasted with Ctrl+V:
// each is cut to its column, shown and stored so, with no box on the way.
TEST_F(KeyboardOnScreen, VoucherEntryCutsAPasteToTheColumnItGoesTo)
{
    TfrmSanad& sanad = prog->frmSanad;
    gui::FormWindow& w = shown(sanad);
    ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtDate.focused(); }));
    gui_test::user_enter_fields(&w, { "0203", "" });
    ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtSDes.focused(); }));
    const QString header = QString(499, QChar(0x0633)) + "xyz";
    QGuiApplication::clipboard()->setText(header);
    gui_test::user_key(&w, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    const std::string header_cut = header.left(500).toStdString();
    EXPECT_EQ(sanad.txtSDes.text(), header_cut);
    EXPECT_EQ(w.widget_of("txtSDes")->property("text").toString().toStdString(), header_cut);

    gui_test::user_key(&w, Qt::Key_Return);
    gui_test::user_enter_fields(&w, { "1111", "1" });
    const QString line = "شرح " + QString(160, QChar('d'));
    QGuiApplication::clipboard()->setText(line);
    gui_test::user_key(&w, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    const std::string line_cut = line.left(150).toStdString();
    auto* grid = qobject_cast<QTableView*>(w.widget_of("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex cell = grid->model()->index(sanad.DBGrid1.row(), sanad.DBGrid1.selected_index());
    EXPECT_EQ(cell.data().toString().toStdString(), line_cut);
    gui_test::screenshot(&w, "voucher_entry_line_description_pasted");
    gui_test::user_key(&w, Qt::Key_Return);
    gui_test::user_enter_fields(&w, { "100" });
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select \"des\", \"bed\" from \"bs\""),
              (test_support::Rows { { line_cut, "100" } }));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The descriptions window's grid: a description pasted past its column is cut there and
// stored, not refused when the row is posted.
TEST_F(KeyboardOnScreen, TheDescriptionsGridCutsAPasteToItsColumn)
{
    TfrmDes& des = prog->frmDes;
    gui::FormWindow& w = shown(des);
    gui_test::user_click(w.widget_of("txtKNo"));
    gui_test::user_enter_fields(&w, { "1111", "1", "اول" });
    auto* grid = qobject_cast<QTableView*>(w.widget_of("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(gui_test::wait_until([&] { return grid->model()->rowCount() == 1; }));
    gui_test::user_click(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    gui_test::user_key(&w, Qt::Key_Down);   // a new row after the last
    QGuiApplication::clipboard()->setText(QString(510, QChar('d')));
    gui_test::user_key(&w, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->index(1, 0).data().toString().toStdString(), std::string(500, 'd'));
    gui_test::screenshot(&w, "descriptions_grid_pasted");
    gui_test::user_key(&w, Qt::Key_Up);   // leaving the row stores it
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select \"des\" from \"des\" order by \"id\""),
              (test_support::Rows { { "اول" }, { std::string(500, 'd') } }));
    des.close();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Ctrl+A in a one-line box and in a memo selects the whole text, on screen as in the model,
// and the next key replaces it.
TEST_F(KeyboardOnScreen, CtrlASelectsTheWholeTextOfATextBox)
{
    struct Case {
        forms::Form& form;
        forms::Edit& box;
    };
    const Case cases[] = {
        { prog->frmSanad, prog->frmSanad.txtSDes },
        { prog->frmDes, prog->frmDes.memDes },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.name());
        gui::FormWindow& w = shown(c.form);
        QWidget* box = w.widget_of(c.box.name());
        gui_test::user_click(box);
        ASSERT_TRUE(gui_test::wait_until([&] { return c.box.focused(); }));
        gui_test::user_type(&w, "شرح سند");
        gui_test::user_key(&w, Qt::Key_A, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(c.box.sel_text(), "شرح سند");
        QString on_screen;
        if (auto* line = qobject_cast<QLineEdit*>(box)) on_screen = line->selectedText();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) on_screen = memo->textCursor().selectedText();
        EXPECT_EQ(on_screen.toStdString(), "شرح سند");
        gui_test::user_type(&w, "x");
        QApplication::processEvents();
        EXPECT_EQ(c.box.text(), "x");
        c.form.close();
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The general trial balance's date range, with the year fixed by the report date mask.
TEST_F(KeyboardOnScreen, AReportFiltersDateBoxesTakeMonthAndDayOrTheWholeDate)
{
    TfrmTKol& balance = prog->frmTKol;
    gui::FormWindow& w = shown(balance);
    auto* tabs = qobject_cast<QTabWidget*>(w.widget_of("TabControl1"));
    ASSERT_NE(tabs, nullptr);
    gui_test::user_click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    ASSERT_TRUE(gui_test::wait_until([&] { return balance.txtDF.focused(); }));
    EXPECT_EQ(balance.txtDF.text(), "05/  /  ");
    gui_test::user_type(&w, "0101");
    gui_test::user_click(w.widget_of("txtDU"));
    gui_test::user_type(&w, "050925");
    QApplication::processEvents();
    EXPECT_EQ(balance.txtDF.text(), "05/01/01");
    EXPECT_EQ(balance.txtDU.text(), "05/09/25");
    // Clicked again, the box is selected and month and day replace what it held.
    gui_test::user_click(w.widget_of("txtDF"));
    gui_test::user_type(&w, "0925");
    QApplication::processEvents();
    EXPECT_EQ(balance.txtDF.text(), "05/09/25");
    balance.close();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The cheque row's due date refused on leaving: the box keeps the keyboard though the user
// clicked the cheque number.
TEST_F(KeyboardOnScreen, AChequesDueDateRefusedOnLeavingKeepsTheKeyboard)
{
    test_support::exec(prog->dmHoruf.ADOConnection, "update \"Moein\" set \"expire\" = 0");
    TfrmSanad& sanad = prog->frmSanad;
    gui::FormWindow& w = shown(sanad);
    ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtDate.focused(); }));
    gui_test::user_enter_fields(&w, { "0203", "", "دریافت چک", "1113", "C9" });
    ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtEDate.focused(); }));
    gui_test::user_type(&w, "050731");
    gui_test::user_click(w.widget_of("txtCHNo"));
    QApplication::processEvents();
    EXPECT_EQ(boxes, std::vector<std::string> { kBadDate });
    boxes.clear();
    EXPECT_TRUE(sanad.txtEDate.focused());
    // Where the window's keys go.
    EXPECT_EQ(w.focusWidget(), w.widget_of("txtEDate"));
    gui_test::user_type(&w, "050631");
    QApplication::processEvents();
    EXPECT_EQ(sanad.txtEDate.text(), "05/06/31");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
