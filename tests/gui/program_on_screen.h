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

#include <functional>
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

    // Logs in (as the shipped moderator, user 1, unless told) and skips the splash by typing
    // the program's name on it.
    void log_in(gui_test::Script& script, const QString& user = "1", const QString& password = "1234")
    {
        script.step("login", [this] { return shown(prog->frmPass) && window(prog->frmPass).windowOpacity() > 0.99; },
                    [this, user, password] {
                        QWidget* id = widget(prog->frmPass, "txtID");
                        gui_test::user_click(id);
                        gui_test::user_enter_fields(id, {user, password});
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

    struct RibbonCommand {
        const char* page;
        const char* group;
        const char* caption;
    };

    // Every command of the ribbon that opens a window (the rest run an operation or ask the
    // desktop).
    static const std::vector<RibbonCommand>& ribbon_windows()
    {
        static const std::vector<RibbonCommand> commands = {
            {"اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"},
            {"اسناد", "صدور و مشاهده سند", "مشاهده وضعیت سند(&Y)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "مشاهده وضعیت سند(&Z)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "حذف سند(&X)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "ادغام اسناد(&S)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "مشاهده اسناد بر اساس شماره عطف(&Q)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "مشاهده اسناد بر اساس شماره فرعی(&R)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "جابجایی سند(&W)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "کپی گیری از سند(&V)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "قطعی کردن اسناد(&U)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "انتقال از کدی به کد جدید(&T)"},
            {"اسناد", "عملیات تکمیلی روی اسناد", "فیلترینگ(&Y)"},
            {"تعاریف اولیه", "عناوین حسابها", "سرفصل های حسابداری(&U)"},
            {"تعاریف اولیه", "عناوین حسابها", "کل(&Z)"},
            {"تعاریف اولیه", "عناوین حسابها", "معین(&Y)"},
            {"تعاریف اولیه", "عناوین حسابها", "تفصیل(&X)"},
            {"تعاریف اولیه", "عناوین حسابها", "ریز تفصیل(&W)"},
            {"تعاریف اولیه", "عناوین حسابها", "بهینه سازی(&T)"},
            {"تعاریف اولیه", "عناوین حسابها", "گروه های تفصیلی(&V)"},
            {"تعاریف اولیه", "سایر تعاریف", "تعریف شرح های استاندارد(&Y)"},
            {"تعاریف اولیه", "سایر تعاریف", "ثبت اطلاعات شرکتها(&Z)"},
            {"فروش", "تعاریف اولیه", "کالا / خدمات(&Y)"},
            {"فروش", "تعاریف اولیه", "شخص / شرکت(&X)"},
            {"فروش", "تعاریف اولیه", "واحدهای سنجش(&Z)"},
            {"فروش", "گزارشات", "فاکتور فروش(&Z)"},
            {"گزارشات", "سند", "رویه سند حسابداری(&Z)"},
            {"گزارشات", "سند", "خلاصه اسناد صادره(&Y)"},
            {"گزارشات", "اسناد پرداختنی/دریافتنی", "اسناد پرداختنی(&Y)"},
            {"گزارشات", "اسناد پرداختنی/دریافتنی", "اسناد دریافتنی(&Z)"},
            {"گزارشات", "اسناد پرداختنی/دریافتنی", "چک های سررسید شده(&X)"},
            {"گزارشات", "گردش حساب", "گردش حساب تفصیلی(&Z)"},
            {"گزارشات", "گردش حساب", "گردش حساب ریزتفصیلی(&Y)"},
            {"گزارشات", "عناوین حساب ها", "کل و معین(&Z)"},
            {"گزارشات", "عناوین حساب ها", "تفصیل(&Y)"},
            {"گزارشات", "عناوین حساب ها", "ریز تفصیل(&X)"},
            {"گزارشات", "عناوین حساب ها", "حساب های استفاده شده(&W)"},
            {"گزارشات", "بانک ها", "نمایش ماهیت حساب ها(&Y)"},
            {"گزارشات", "بانک ها", "مغایرت بانکی(&Z)"},
            {"گزارشات", "پیگیری ها", "مشاهده پیگیری ها(&Z)"},
            {"تراز حسابها", "تراز", "تراز کل(&Z)"},
            {"تراز حسابها", "تراز", "تراز معین(&Y)"},
            {"تراز حسابها", "تراز", "تراز تفصیلی(&X)"},
            {"تراز حسابها", "تراز", "تراز ریزتفصیلی(&W)"},
            {"تراز حسابها", "تراز", "تراز انتخابی(&V)"},
            {"تراز حسابها", "تراز 8 ستونی", "حساب های کل(&Z)"},
            {"تراز حسابها", "تراز 8 ستونی", "حساب های معین(&Y)"},
            {"تراز حسابها", "تراز 8 ستونی", "حساب های تفصیلی(&X)"},
            {"تراز حسابها", "تراز 8 ستونی", "واقعه نگار(&V)"},
            {"تراز حسابها", "تراز 8 ستونی", "حساب های ریزتفصیلی(&W)"},
            {"تراز حسابها", "تراز مستقل", "تراز تفصیلی مستقل(&U)"},
            {"تراز حسابها", "تراز مستقل", "تراز ریزتفصیلی مستقل(&Z)"},
            {"تراز حسابها", "مرور حسابها", "مرور حساب ها(&Z)"},
            {"دفاتر ", "دفاتر", "دفتر کل(&Z)"},
            {"دفاتر ", "دفاتر", "دفتر معین(&Y)"},
            {"دفاتر ", "دفاتر", "دفتر تفصیلی(&X)"},
            {"دفاتر ", "دفاتر", "دفتر ریزتفصیلی(&W)"},
            {"دفاتر ", "دفاتر", "دفتر روزنامه(&V)"},
            {"امکانات", "عملیات مالی", "جستجو(&U)"},
            {"امکانات", "عملیات مالی", "تغییر سال مالی جاری(&Z)"},
            {"امکانات", "عملیات مالی", "ثبت صورتحساب بانکی(&W)"},
            {"امکانات", "عملیات مالی", "هشدار دهنده چک های سررسید شده(&V)"},
            {"امکانات", "عملیات مالی", "ورود کد دریافتنی و پرداختنی(&X)"},
            {"امکانات", "عملیات مالی", "مدیریت محیط های کاری(&Y)"},
            {"امکانات", "ناحیه کاربری", "تغییر رمز عبور(&Y)"},
            {"امکانات", "ناحیه کاربری", "واقعه نگار(&X)"},
            {"امکانات", "ناحیه کاربری", "مدیریت کاربران سیستم(&Z)"},
            {"امور مالی", "حساب های بانکی", "تعریف حسابهای بانکی(&Z)"},
            {"امور مالی", "اسناد دریافتی", "مدیریت اسناد دریافتنی(&Z)"},
            {"امور مالی", "دریافت / پرداخت", "ثبت دریافت / پرداخت(&Y)"},
            {"امور مالی", "دریافت / پرداخت", "مشاهده دریافت / پرداخت ها(&X)"},
            {"امور مالی", "دریافت / پرداخت", "تعریف هزینه ها(&Z)"},
            {"عملیات پایان سال", "بستن حساب ها", "صدور سند اختتامیه(&Y)"},
            {"عملیات پایان سال", "بستن حساب ها", "صدور سند افتتاحیه(&Z)"},
            {"عملیات پایان سال", "بستن حساب ها", "حسابهایی که ماهیت آنها رعایت نشده است(&W)"},
            {"عملیات پایان سال", "بستن حساب ها", "سود و زیان(&X)"},
        };
        return commands;
    }

    // The window a ribbon command opened: the one of ours that shows besides the main window.
    gui::FormWindow* opened_window() const
    {
        gui::FormWindow* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<gui::FormWindow*>(top);
            if (!w || !w->isVisible() || &w->form() == &prog->frmMain) continue;
            found = w;
        }
        return found;
    }

    // Each command clicked on the ribbon in turn from the main window; its window, once it
    // takes input, is handed to use, then closed by its close box as the user closes it.
    void walk_ribbon(gui_test::Script& script, const std::vector<RibbonCommand>& commands,
                     std::function<void(gui::FormWindow&, const std::string& caption)> use)
    {
        for (const RibbonCommand& c : commands) {
            const std::string caption = c.caption;
            auto opened = std::make_shared<gui::FormWindow*>(nullptr);
            script.step("open " + caption, [this] { return usable(&window(prog->frmMain)) && !opened_window(); },
                        [this, c] { click_ribbon(c.page, c.group, c.caption); });
            script.step("use " + caption, [this, opened] { return (*opened = opened_window()) && usable(*opened); },
                        [opened, use, caption] {
                            use(**opened, caption);
                            (*opened)->close();
                        });
            script.step("closed " + caption, [this] { return !opened_window(); }, [] {}, 5000);
        }
    }

    test_support::TempFolder temp;
    QTimer watchdog;
    std::vector<std::string> boxes;
    std::vector<std::string> errors;   // the error boxes among them
    gui::QtServices services{[](ui::DesktopRequest, const std::string&) {}};
    std::unique_ptr<Program> prog;
};

}  // namespace gui_test
