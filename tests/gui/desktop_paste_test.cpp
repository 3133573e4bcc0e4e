// Pastes as a desktop with a selection clipboard gives them (an X server): a middle click
// pastes the selection. These tests run under a virtual X server, since the offscreen
// platform has no selection.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "install/installation.h"
#include "platform/forms/forms.h"
#include "program_fixture.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both fixtures ask this at run time, because the answer depends on the platform plugin Qt loaded;
// the QApplication must already exist.
bool desktop_has_selection() { return QGuiApplication::clipboard()->supportsSelection(); }

// A bank box that takes a typed name or one of its items, and a cheque number box that
// takes digits only.
class TfrmCheque final : public forms::Form {
public:
    // The controls are default-initialised members, so they already exist when this body runs and
    // sets them up.
    explicit TfrmCheque(ui::Services& services) : Form(services, "frmCheque")
    {
        set_caption("چک");
        set_bounds({0, 0, 420, 120});
        set_position(forms::Position::ScreenCenter);
        cmbBank.set_bounds({200, 12, 200, 28});
        cmbBank.items().assign({"ملت", "ملي"});
        // The limit counts characters, not UTF-8 bytes: the longer bank name in the test is cut
        // after its tenth character, the two spaces included.
        cmbBank.set_max_length(10);
        txtCHNo.set_bounds({200, 56, 200, 28});
        txtCHNo.set_max_length(6);
        // The handler gets each key by reference, so a refusal is written into the event itself.
        // The paste test relies on pasted characters passing through here one at a time.
        txtCHNo.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
        memNotes.set_bounds({12, 12, 170, 72});
    }

    forms::ComboBox cmbBank{*this, "cmbBank"};
    forms::Edit txtCHNo{*this, "txtCHNo"};
    forms::Memo memNotes{*this, "memNotes"};
};

class DesktopPaste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so
        // TearDown must cope with a form that was never created or shown.
        if (!desktop_has_selection()) GTEST_SKIP() << "this desktop has no selection to paste";
        form.create();
        form.show();
        window = services.window_of(form);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // The clicks and focus checks need an active window, and the desktop grants activation
        // asynchronously, hence the wait.
        ASSERT_TRUE(gui_test::wait_until([&] { return window->isActiveWindow(); }));
    }
    void TearDown() override { services.discard_windows(); }

    // Declared before the form, which keeps a reference to it, so it is also destroyed after the
    // form.
    gui::QtServices services;
    TfrmCheque form{services};
    gui::FormWindow* window = nullptr;
};

// A middle click pastes the selection into the box as its keys typed: the box's limit and
// the window's own check hold, and the box shows what the model holds, nothing more.
TEST_F(DesktopPaste, AMiddleClickPastesTheSelectionAsTyped)
{
    auto* bank = qobject_cast<QComboBox*>(window->widget_of("cmbBank"));
    ASSERT_TRUE(bank && bank->lineEdit());
    auto* number = qobject_cast<QLineEdit*>(window->widget_of("txtCHNo"));
    ASSERT_NE(number, nullptr);
    // The box is the model's side and the line is Qt's side of the same control; each case
    // compares both with the expected text.
    struct Case {
        const char* way;
        forms::Edit& box;
        QWidget* widget;
        QLineEdit* line;
        QString selection;
        std::string text;
    };
    // In the last case the letters are refused before they count towards the limit: "12ab3456789"
    // gives the digits 123456789, and the first six stay. Cutting to six first would have left
    // only "1234".
    const Case cases[] = {
        {"a bank's name into the editable combo box", form.cmbBank, bank->lineEdit(), bank->lineEdit(), "ملت",
         "ملت"},
        {"past the combo box's limit", form.cmbBank, bank->lineEdit(), bank->lineEdit(), "بانک ملت شعبه مرکزی",
         "بانک ملت ش"},
        {"letters into the digits-only box", form.txtCHNo, number, number, "12ab3456789", "123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The second case uses the same box as the first. Without emptying it, the three letters
        // left there would use up part of the limit of ten.
        c.box.set_text({});
        gui_test::user_click(c.widget);
        ASSERT_TRUE(c.box.focused());
        // Set after the focusing click, so that nothing the click might select can take the
        // selection's place.
        QGuiApplication::clipboard()->setText(c.selection, QClipboard::Selection);
        gui_test::user_click(c.widget, QPoint(-1, -1), Qt::MiddleButton);
        QApplication::processEvents();
        EXPECT_EQ(c.box.text(), c.text);
        EXPECT_EQ(c.line->text().toStdString(), c.text);
    }
    // A memo takes no paste, so its widget takes none behind the model's back either.
    auto* notes = qobject_cast<QPlainTextEdit*>(window->widget_of("memNotes"));
    // The cast gives null for a missing widget or one of another class, so this stops the test
    // before the pointer is used.
    ASSERT_NE(notes, nullptr);
    // A QPlainTextEdit is a scroll area: its mouse events arrive at the viewport, not at the outer
    // widget.
    gui_test::user_click(notes->viewport());
    ASSERT_TRUE(form.memNotes.focused());
    // The selection must hold text here, otherwise an empty memo would prove nothing about the
    // refused paste.
    QGuiApplication::clipboard()->setText("ملت", QClipboard::Selection);
    gui_test::user_click(notes->viewport(), QPoint(-1, -1), Qt::MiddleButton);
    QApplication::processEvents();
    EXPECT_EQ(form.memNotes.text(), "");
    EXPECT_EQ(notes->toPlainText().toStdString(), "");
    gui_test::screenshot(window, "combo_box_middle_click_pasted");
}

class OrdinaryUserPastes : public gui_test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        // The check comes before the base SetUp, so no program is started on a desktop where the
        // test cannot run.
        if (!desktop_has_selection()) GTEST_SKIP() << "this desktop has no selection to paste";
        ProgramOnScreen::SetUp();
    }
};

// An ordinary user pastes into voucher entry: Ctrl+V into the header's description and into
// a line's description cell (the first line of the clipboard, as typed), then a middle click
// of an account's title into the general account box. What the window shows is what it
// holds and what the voucher stores.
TEST_F(OrdinaryUserPastes, IntoVoucherEntryThroughTheWindow)
{
    {
        // The user must be in the data before the script logs in with the same "5" and "4321". The
        // inner block ends the Catalogue's life before the program is driven.
        test_support::Catalogue book(install::data_folder(temp.path()), "DZoda");
        test_support::add_user(book.connection(), "5", "4321", false, "1111", "1111111111", "1111111111",
                               "1111111111");
    }
    const QString header = QStringLiteral("سند افتتاحیه\nسطر دوم");
    const std::string header_held = "سند افتتاحیه";
    const QString line = QStringLiteral("موجودي اول سال\r\n");
    const std::string line_held = "موجودي اول سال";
    // Each step pairs a condition with an action. The lambdas hold the locals above by reference,
    // so the script has to be played inside this function.
    gui_test::Script script;
    log_in(script, "5", "4321");
    TfrmSanad& sanad = prog->frmSanad;
    script.step("open voucher entry", [this] { return usable(&window(prog->frmMain)); },
                [this] { click_ribbon("اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"); });
    script.step("paste the descriptions", [&] { return usable(&window(sanad)) && sanad.txtDate.focused(); }, [&] {
        QWidget* w = &window(sanad);
        // The empty entry passes a box without typing, which brings the keyboard to the
        // description.
        gui_test::user_enter_fields(w, {"050925", ""});
        ASSERT_TRUE(gui_test::wait_until([&] { return sanad.txtSDes.focused(); }));
        QGuiApplication::clipboard()->setText(header);
        gui_test::user_key(w, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(sanad.txtSDes.text(), header_held);
        EXPECT_EQ(widget(sanad, "txtSDes")->property("text").toString().toStdString(), header_held);
        gui_test::user_key(w, Qt::Key_Return);
        gui_test::user_enter_fields(w, {"1111", "1"});
        QGuiApplication::clipboard()->setText(line);
        gui_test::user_key(w, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        auto* grid = qobject_cast<QTableView*>(widget(sanad, "DBGrid1"));
        ASSERT_NE(grid, nullptr);
        // The form's own current row and column pick the Qt cell, so the check follows the cell
        // that took the paste.
        const QModelIndex cell = grid->model()->index(sanad.DBGrid1.row(), sanad.DBGrid1.selected_index());
        EXPECT_EQ(cell.data().toString().toStdString(), line_held);
        gui_test::screenshot(w, "ordinary_user_voucher_descriptions_pasted");
        gui_test::user_key(w, Qt::Key_Return);
        gui_test::user_enter_fields(w, {"1500000"});
        // The empty entry steps over the column that took 1500000 on the first line, so the equal
        // amount lands in the next one and the two sides balance.
        gui_test::user_enter_fields(w, {"3111", "1", "سرمايه", "", "1500000"});
        gui_test::user_key(w, Qt::Key_F10);
    });
    script.step("paste an account's title into the general account box",
                [&] { return usable(&window(sanad)) && sanad.txtSno.text() == "2"; }, [&] {
                    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select \"sdes\" from \"hs\""),
                              (test_support::Rows{{header_held}}));
                    // Sorted by text, so the expected order does not depend on how rows are
                    // stored: the title begins with U+0633, before the U+0645 of the pasted line.
                    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection,
                                                 "select \"des\" from \"bs\" order by \"des\""),
                              (test_support::Rows{{"سرمايه"}, {line_held}}));
                    auto* kol = qobject_cast<QComboBox*>(widget(sanad, "cmbKol"));
                    ASSERT_TRUE(kol && kol->lineEdit());
                    gui_test::user_click(kol->lineEdit());
                    ASSERT_TRUE(sanad.cmbKol.focused());
                    // This goes to the selection, while the two Ctrl+V pastes above used the
                    // ordinary clipboard.
                    QGuiApplication::clipboard()->setText("سرمايه", QClipboard::Selection);
                    gui_test::user_click(kol->lineEdit(), QPoint(-1, -1), Qt::MiddleButton);
                    QApplication::processEvents();
                    EXPECT_EQ(sanad.cmbKol.text(), "سرمايه");
                    EXPECT_EQ(kol->lineEdit()->text().toStdString(), sanad.cmbKol.text());
                    gui_test::screenshot(&window(sanad), "ordinary_user_voucher_entry_pasted");
                    gui_test::user_key(&window(sanad), Qt::Key_Escape);
                });
    script.step("done", [&] { return !sanad.visible(); }, [] {});
    play(script, 90000);
    // The whole run should raise no message box. ADD_FAILURE does not stop the loop, so each box
    // is reported with its text.
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

}  // namespace
