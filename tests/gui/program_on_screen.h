#pragma once

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "install/installation.h"
#include "platform/os/paths.h"
#include "program_fixture.h"
#include "qt_helpers.h"
#include "program/Program.h"
#include "session/Splash_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gui_test {

// The real program on the Qt front end over a new installation of the template (its small
// chart takes no detail accounts; user 1, password 1234), every window built as the
// program's main builds them. A message box is noted and answered with its default button,
// never left waiting.
class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        install::Options options;
        options.root = temp.path();
        install::make_installation(options);
        watchdog.setInterval(50);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                if (is_error_box(*box)) errors.push_back(box->text().toStdString());
                if (QAbstractButton* answer = box->defaultButton()) answer->click();
                else box->done(0);
            }
        });
        watchdog.start();
        prog = std::make_unique<Program>(services, os::resolve_path(temp.path(), "Zoda_vusk/Source") / "velmoran");
        for (forms::Form* form : prog->forms()) services.attach(*form);
        services.set_main_form(&prog->frmPass);
    }

    void TearDown() override
    {
        watchdog.stop();
        services.discard_windows();
        prog.reset();
        // An error box is a handler that failed: unless the test took it as the refusal it
        // expected, the test fails, whatever else it asserted.
        for (const auto& error : take_errors())
            ADD_FAILURE() << "an error box was shown that the test did not expect: " << error;
    }

    // The error boxes shown so far, taken off the record: a test that expects one says so
    // by taking it.
    std::vector<std::string> take_errors() { return std::exchange(errors, {}); }
    // The front end's box for an exception no handler caught: the critical box under the
    // caption of errors, which no message of the windows uses.
    static bool is_error_box(const QMessageBox& box)
    {
        return box.icon() == QMessageBox::Critical && box.windowTitle() == QStringLiteral("خطا");
    }

    gui::FormWindow& window(forms::Form& form) { return *services.window_of(form); }
    QWidget* widget(forms::Form& form, const std::string& control) { return window(form).widget_of(control); }
    // Shown, with no message box waiting for an answer: what the keys reach is proven by what
    // they do.
    static bool usable(QWidget* w)
    {
        return w && w->isVisible() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
    bool shown(forms::Form& form) { return form.visible() && window(form).isVisible(); }

    void click_ribbon(const std::string& page, const std::string& group, const std::string& caption)
    {
        auto* tabs = qobject_cast<QTabWidget*>(widget(prog->frmMain, "dxRibbon1"));
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).toStdString() == page)
                gui_test::user_click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
        forms::Button* button = prog->frmMain.ribbon_button(page, group, caption);
        ASSERT_NE(button, nullptr) << caption;
        QWidget* w = widget(prog->frmMain, button->name());
        ASSERT_TRUE(w && w->isVisible()) << caption;
        gui_test::user_click(w);
    }

    // Logs in as user 1 and skips the splash by typing the program's name on it.
    void log_in(gui_test::Script& script)
    {
        script.step("login", [this] { return shown(prog->frmPass) && window(prog->frmPass).windowOpacity() > 0.99; },
                    [this] {
                        QWidget* id = widget(prog->frmPass, "txtID");
                        gui_test::user_click(id);
                        gui_test::user_enter_fields(id, {"1", "1234"});
                    });
        script.step("splash", [this] { return shown(prog->frmSplash); },
                    [this] { gui_test::user_type(&window(prog->frmSplash), "vusk"); });
        script.step("main window", [this] { return usable(&window(prog->frmMain)); }, [this] {
            gui_test::screenshot(&window(prog->frmMain), "bookkeeper_main");
        });
    }

    // Starts the program and runs the user's steps to their end, every window closed after.
    void play(gui_test::Script& script, int timeout_ms)
    {
        prog->start();
        script.start([this] { services.terminate(); });
        ASSERT_TRUE(gui_test::wait_until([&] { return script.finished(); }, timeout_ms));
        services.terminate();
        EXPECT_EQ(script.stalled_at(), "");
    }

    test_support::TempFolder temp;
    QTimer watchdog;
    std::vector<std::string> boxes;
    std::vector<std::string> errors;   // the error boxes among them
    gui::QtServices services{[](ui::DesktopRequest, const std::string&) {}};
    std::unique_ptr<Program> prog;
};

}  // namespace gui_test
