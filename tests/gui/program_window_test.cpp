// The real program over a demo installation, on the Qt front end.
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "install/installation.h"
#include "program_fixture.h"
#include "platform/os/paths.h"
#include "program/Program.h"
#include "session/Splash_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        install::Options options;
        options.root = temp.path();
        options.demo = true;
        install::make_installation(options);
        // Any message box the program raises is noted and answered, never left waiting.
        watchdog.setInterval(50);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                box->reject();
                if (box->isVisible()) box->done(0);
            }
        });
        watchdog.start();
    }

    void TearDown() override
    {
        watchdog.stop();
        services.discard_windows();
        prog.reset();
    }

    // As the program's main does: every window built, the login window the main one.
    void start()
    {
        prog = std::make_unique<Program>(services, os::resolve_path(temp.path(), "Zoda_vusk/Source") / "velmoran");
        for (forms::Form* form : prog->forms()) services.attach(*form);
        services.set_main_form(&prog->frmPass);
        prog->start();
    }

    test_support::TempFolder temp;
    QTimer watchdog;
    std::vector<std::string> boxes;
    std::vector<std::pair<ui::DesktopRequest, std::string>> desktop;
    gui::QtServices services{[this](ui::DesktopRequest r, const std::string& a) { desktop.emplace_back(r, a); }};
    std::unique_ptr<Program> prog;
};

bool is_blank(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) != first) return false;
    return true;
}

TEST_F(ProgramWindows, LoginWindowTakesKeysAndTheMainWindowShows)
{
    start();
    ASSERT_FALSE(services.terminated());
    // The main window's first tick shows the login window.
    ASSERT_TRUE(gui_test::wait_until([&] { return prog->frmPass.visible(); }));
    gui::FormWindow* login = services.window_of(prog->frmPass);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(login->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(login->layoutDirection(), Qt::RightToLeft);
    // The octagon: the middle is in, the corners are cut off.
    EXPECT_TRUE(login->mask().contains(QPoint(login->width() / 2, login->height() / 2)));
    EXPECT_FALSE(login->mask().contains(QPoint(1, 1)));
    EXPECT_FALSE(login->mask().contains(QPoint(login->width() - 2, login->height() - 2)));
    EXPECT_NEAR(login->windowOpacity(), prog->frmPass.alpha_blend_value() / 255.0, 0.01);

    QWidget* id_box = login->widget_of("txtID");
    ASSERT_NE(id_box, nullptr);
    prog->frmPass.txtID.set_focus();
    EXPECT_EQ(login->focusWidget(), id_box);
    prog->frmPass.txtID.set_text("");
    gui_test::user_type(id_box, "علی Ali 12");
    EXPECT_EQ(prog->frmPass.txtID.text(), "علی Ali 12");
    // The box shows what the model shows: the text, or its password characters.
    EXPECT_EQ(qobject_cast<QLineEdit*>(id_box)->text().toStdString(), prog->frmPass.txtID.display_text());
    gui_test::user_key(id_box, Qt::Key_Backspace);
    gui_test::user_key(id_box, Qt::Key_Backspace);
    gui_test::user_type(id_box, "۱");
    EXPECT_EQ(prog->frmPass.txtID.text(), "علی Ali ۱");
    prog->frmPass.txtID.set_text("1");
    EXPECT_EQ(qobject_cast<QLineEdit*>(id_box)->text().toStdString(), prog->frmPass.txtID.display_text());

    const auto login_png = gui_test::screenshot(login, "login");
    QImage login_image(QString::fromStdString(login_png.string()));
    ASSERT_FALSE(login_image.isNull());
    EXPECT_FALSE(is_blank(login_image));

    EXPECT_TRUE(boxes.empty()) << boxes.front();
    // The keyboard layout request reached the recorder, not the desktop.
    EXPECT_FALSE(desktop.empty());
}

// Types the user number and the password into the rendered login window, each ended by
// Enter, as a bookkeeper does.
void log_in_by_keys(Program& prog, gui::FormWindow& login, const QString& user, const QString& password)
{
    QWidget* id_box = login.widget_of("txtID");
    QWidget* pass_box = login.widget_of("txtPass");
    ASSERT_NE(id_box, nullptr);
    ASSERT_NE(pass_box, nullptr);
    gui_test::user_type(id_box, user);
    gui_test::user_key(id_box, Qt::Key_Return);
    ASSERT_EQ(login.focusWidget(), pass_box);
    gui_test::user_type(pass_box, password);
    gui_test::user_key(pass_box, Qt::Key_Return);
}

TEST_F(ProgramWindows, DemoUserLogsInByKeysThroughTheSplashToTheMainWindow)
{
    start();
    ASSERT_TRUE(gui_test::wait_until([&] { return prog->frmPass.visible(); }));
    gui::FormWindow* login = services.window_of(prog->frmPass);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(gui_test::wait_until([&] { return login->windowOpacity() > 0.99; }));
    login->widget_of("txtID")->setFocus();
    ASSERT_TRUE(gui_test::wait_until([&] { return prog->frmPass.txtID.focused(); }));

    // The main window opens modally from the splash's last tick: it is looked at from
    // inside that loop, then let go.
    bool main_seen = false;
    bool main_maximized = false;
    std::vector<std::string> panel_texts;
    std::vector<std::string> model_texts;   // read at the same moment: the clock panel ticks
    QTimer main_watch;
    main_watch.setInterval(20);
    QObject::connect(&main_watch, &QTimer::timeout, [&] {
        gui::FormWindow* main = services.window_of(prog->frmMain);
        if (!main || !main->isVisible() || main_seen) return;
        main_seen = true;
        QApplication::processEvents();
        main_maximized = main->isMaximized();
        for (QLabel* panel : main->widget_of("StatusBar1")->findChildren<QLabel*>())
            panel_texts.push_back(panel->text().toStdString());
        for (const auto& panel : prog->frmMain.StatusBar1.panels())
            model_texts.push_back(panel.text);
        gui_test::screenshot(main, "main");
        prog->frmMain.hide();
    });
    main_watch.start();

    bool splash_seen = false;
    QTimer splash_watch;
    splash_watch.setInterval(20);
    QObject::connect(&splash_watch, &QTimer::timeout, [&] {
        gui::FormWindow* splash = services.window_of(prog->frmSplash);
        if (!splash || !splash->isVisible() || splash_seen) return;
        splash_seen = true;
        EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        gui_test::screenshot(splash, "splash");
    });
    splash_watch.start();

    log_in_by_keys(*prog, *login, QStringLiteral("1"), QStringLiteral("1234"));
    EXPECT_TRUE(prog->frmPass.b);
    EXPECT_FALSE(login->isVisible());
    // Two seconds of splash, then the fade of 255 ticks.
    ASSERT_TRUE(gui_test::wait_until([&] { return main_seen; }, 15000));
    EXPECT_TRUE(splash_seen);
    EXPECT_TRUE(main_maximized);
    EXPECT_EQ(panel_texts, model_texts);
    // Seen before the clock's first tick: the date and time are there already.
    ASSERT_GE(panel_texts.size(), 2u);
    EXPECT_NE(panel_texts[0], "0000/00/00");
    EXPECT_NE(panel_texts[1], "00:00:00 AM");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(ProgramWindows, WrongPasswordShowsTheErrorInAMessageBox)
{
    start();
    ASSERT_TRUE(gui_test::wait_until([&] { return prog->frmPass.visible(); }));
    gui::FormWindow* login = services.window_of(prog->frmPass);
    ASSERT_NE(login, nullptr);
    login->widget_of("txtID")->setFocus();
    ASSERT_TRUE(gui_test::wait_until([&] { return prog->frmPass.txtID.focused(); }));
    log_in_by_keys(*prog, *login, QStringLiteral("1"), QStringLiteral("999"));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0], "رمز عبور اشتباه است");
    EXPECT_FALSE(prog->frmPass.b);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->focusWidget(), login->widget_of("txtPass"));
}

}  // namespace
