// The real program as a bookkeeper uses it: every key and click goes through the window
// system's path (so Qt's modal blocking applies), from the login to the reports.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "install/installation.h"
#include "platform/os/paths.h"
#include "program_fixture.h"
#include "session/Program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class Bookkeeper : public gui_test::ProgramOnScreen {
protected:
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

    // The user's keys for the fields of a line, each ended by Enter; an empty field is Enter
    // alone.
    void type_fields(QWidget* any, const std::vector<QString>& fields)
    {
        for (const QString& field : fields) {
            gui_test::user_type(any, field);
            gui_test::user_key(any, Qt::Key_Return);
            // A bookkeeper's pace: what the Enter started has run before the next field.
            QTest::qWait(30);
        }
    }

    // Logs in as user 1 and skips the splash by typing the program's name on it.
    void log_in(gui_test::Script& script)
    {
        script.step("login", [this] { return shown(prog->frmPass) && window(prog->frmPass).windowOpacity() > 0.99; },
                    [this] {
                        QWidget* id = widget(prog->frmPass, "txtID");
                        gui_test::user_click(id);
                        type_fields(id, {"1", "1234"});
                    });
        script.step("splash", [this] { return shown(prog->frmSplash); },
                    [this] { gui_test::user_type(&window(prog->frmSplash), "vusk"); });
        script.step("main window", [this] { return usable(&window(prog->frmMain)); }, [this] {
            gui_test::screenshot(&window(prog->frmMain), "bookkeeper_main");
        });
    }

};

TEST_F(Bookkeeper, OpensTheTrialBalanceAndTheLedgerFromTheRibbonRunsThemAndClosesThem)
{
    gui_test::Script script;
    log_in(script);
    TfrmTKol& balance = prog->frmTKol;
    script.step("open the trial balance", [&] { return usable(&window(prog->frmMain)); },
                [this] { click_ribbon("تراز حسابها", "تراز", "تراز کل(&Z)"); });
    script.step("run the trial balance", [&] { return usable(&window(balance)); }, [&] {
        gui_test::screenshot(&window(balance), "bookkeeper_trial_balance_filter");
        QWidget* show = widget(balance, "btnShow");
        ASSERT_TRUE(show->isVisible());
        ASSERT_TRUE(window(balance).rect().contains(show->mapTo(&window(balance), show->rect().center())));
        gui_test::user_click(show);
    });
    script.step("read the trial balance", [&] { return usable(&window(prog->frmReport)); }, [&] {
        // A new book: the report is the general trial balance, down to its totals row.
        const auto& doc = prog->frmReport.Viewer.document();
        EXPECT_EQ(prog->frmReport.IRep->name(), "KolS");
        ASSERT_FALSE(doc.pages.empty());
        ASSERT_FALSE(doc.pages.back().rows.empty());
        EXPECT_EQ(doc.pages.back().rows.back().kind, report::RowKind::Total);
        gui_test::screenshot(&window(prog->frmReport), "bookkeeper_trial_balance");
        gui_test::user_key(&window(prog->frmReport), Qt::Key_Escape);
    });
    script.step("close the trial balance", [&] { return !prog->frmReport.visible() && usable(&window(balance)); },
                [&] { gui_test::user_key(&window(balance), Qt::Key_Escape); });

    TfrmORDaftar& ledger = prog->frmORDaftar;
    script.step("open the ledger", [&] { return !balance.visible() && usable(&window(prog->frmMain)); },
                [this] { click_ribbon("دفاتر ", "دفاتر", "دفتر کل(&Z)"); });
    script.step("run the ledger", [&] { return usable(&window(ledger)); }, [&] {
        gui_test::user_click(widget(ledger, "cmbKno"));
        type_fields(&window(ledger), {"1111"});
        gui_test::user_click(widget(ledger, "cmbKnoU"));
        type_fields(&window(ledger), {"3111"});
        gui_test::screenshot(&window(ledger), "bookkeeper_ledger_filter");
        gui_test::user_click(widget(ledger, "btnShowDafKol"));
    });
    script.step("read the ledger", [&] { return usable(&window(prog->frmReport)); }, [&] {
        EXPECT_EQ(prog->frmReport.IRep->name(), "Daftko");
        gui_test::screenshot(&window(prog->frmReport), "bookkeeper_ledger");
        gui_test::user_key(&window(prog->frmReport), Qt::Key_Escape);
    });
    script.step("close the ledger", [&] { return !prog->frmReport.visible() && usable(&window(ledger)); },
                [&] { gui_test::user_key(&window(ledger), Qt::Key_Escape); });
    script.step("done", [&] { return !ledger.visible(); }, [] {});

    prog->start();
    script.start([this] { services.terminate(); });
    ASSERT_TRUE(gui_test::wait_until([&] { return script.finished(); }, 90000));
    services.terminate();
    EXPECT_EQ(script.stalled_at(), "");
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

// The window a ribbon command opened: the one of ours that shows besides the main window.
gui::FormWindow* opened_window(Program& prog)
{
    gui::FormWindow* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<gui::FormWindow*>(top);
        if (!w || !w->isVisible() || &w->form() == &prog.frmMain) continue;
        found = w;
    }
    return found;
}

TEST_F(Bookkeeper, EveryRibbonCommandOfABuiltWindowOpensAWindowThatTakesKeysAndCloses)
{
    struct Case {
        const char* page;
        const char* group;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"اسناد", "صدور و مشاهده سند", "صدور سند(&Z)"},
        {"تعاریف اولیه", "عناوین حسابها", "سرفصل های حسابداری(&U)"},
        {"تعاریف اولیه", "عناوین حسابها", "کل(&Z)"},
        {"تعاریف اولیه", "عناوین حسابها", "معین(&Y)"},
        {"تعاریف اولیه", "عناوین حسابها", "تفصیل(&X)"},
        {"تعاریف اولیه", "عناوین حسابها", "گروه های تفصیلی(&V)"},
        {"تعاریف اولیه", "سایر تعاریف", "تعریف شرح های استاندارد(&Y)"},
        {"تعاریف اولیه", "سایر تعاریف", "ثبت اطلاعات شرکتها(&Z)"},
        {"فروش", "تعاریف اولیه", "کالا / خدمات(&Y)"},
        {"فروش", "تعاریف اولیه", "شخص / شرکت(&X)"},
        {"فروش", "تعاریف اولیه", "واحدهای سنجش(&Z)"},
        {"گزارشات", "سند", "رویه سند حسابداری(&Z)"},
        {"تراز حسابها", "تراز", "تراز کل(&Z)"},
        {"تراز حسابها", "تراز", "تراز معین(&Y)"},
        {"تراز حسابها", "تراز", "تراز تفصیلی(&X)"},
        {"تراز حسابها", "تراز 8 ستونی", "حساب های کل(&Z)"},
        {"تراز حسابها", "تراز 8 ستونی", "حساب های معین(&Y)"},
        {"تراز حسابها", "تراز 8 ستونی", "واقعه نگار(&V)"},
        {"دفاتر ", "دفاتر", "دفتر کل(&Z)"},
        {"امکانات", "عملیات مالی", "تغییر سال مالی جاری(&Z)"},
        {"امکانات", "عملیات مالی", "مدیریت محیط های کاری(&Y)"},
        {"امکانات", "ناحیه کاربری", "تغییر رمز عبور(&Y)"},
        {"امکانات", "ناحیه کاربری", "مدیریت کاربران سیستم(&Z)"},
        {"عملیات پایان سال", "بستن حساب ها", "سود و زیان(&X)"},
    };
    gui_test::Script script;
    log_in(script);
    std::vector<std::string> took_no_key;
    // Each case's window, once it is there.
    std::vector<gui::FormWindow*> opened(cases.size(), nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case c = cases[i];
        const std::string caption = c.caption;
        script.step("open " + caption, [this] { return usable(&window(prog->frmMain)) && !opened_window(*prog); },
                    [this, c] { click_ribbon(c.page, c.group, c.caption); });
        script.step("use " + caption, [this, &opened, i] { return (opened[i] = opened_window(*prog)) && usable(opened[i]); },
                    [&, i, caption] {
                        gui::FormWindow* w = opened[i];
                        // Tab moves the focus wherever there are two places to go.
                        forms::Control* before = w->form().active_control();
                        gui_test::user_key(w, Qt::Key_Tab);
                        if (before && w->form().find_next(*before) != before && w->form().active_control() == before)
                            took_no_key.push_back(caption);
                        gui_test::screenshot(w, "ribbon_" + w->form().name());
                        // The close box, as the user closes any window.
                        w->close();
                    });
        script.step("closed " + caption, [this] { return !opened_window(*prog); }, [] {}, 5000);
    }
    prog->start();
    script.start([this] { services.terminate(); });
    ASSERT_TRUE(gui_test::wait_until([&] { return script.finished(); }, 240000));
    services.terminate();
    EXPECT_EQ(script.stalled_at(), "");
    EXPECT_TRUE(took_no_key.empty()) << took_no_key.front();
}

}  // namespace
