// The data windows of the program rendered by the Qt front end, as a bookkeeper sees them.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "accounts/Grp_Unit.h"
#include "accounts/Subtafsil_Unit.h"
#include "accounts/Tg_Unit.h"
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "install/installation.h"
#include "platform/os/paths.h"
#include "program_fixture.h"
#include "program/Program.h"
#include "accounts/Company_Unit.h"
#include "accounts/Cust_Unit.h"
#include "accounts/DesSelect_Unit.h"
#include "accounts/Des_Unit.h"
#include "accounts/Kala_Unit.h"
#include "accounts/KolGrid_Unit.h"
#include "accounts/MoeinGrid2_Unit.h"
#include "accounts/MoeinGrid_Unit.h"
#include "accounts/PB_Main_Unit.h"
#include "accounts/PB_Persons_Unit.h"
#include "accounts/PB_View_Unit.h"
#include "accounts/Riztafsil_Unit.h"
#include "accounts/TafsilGrid_Unit.h"
#include "accounts/TafsilGroup_Unit.h"
#include "accounts/TgRelatedMoeins_Unit.h"
#include "accounts/TgrelatedTafsils_Unit.h"
#include "accounts/Unit_Unit.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/RepTitle_Unit.h"
#include "reports/TKol8_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/TafsilMos_Unit.h"
#include "reports/TarazEntekhabi_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "reports/report_Unit.h"
#include "session/About_Unit.h"
#include "session/AutoUpdate_Unit.h"
#include "session/Calender_Unit.h"
#include "session/ChangePass_Unit.h"
#include "session/CurrentYear_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/Logger_Unit.h"
#include "session/Password_Unit.h"
#include "session/WorkPlace_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "treasury/ExpiredCheqs_Unit.h"
#include "treasury/spar_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/Search_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shows the program's data windows, saves a picture of them and checks that they are painted and
// properly laid out. `shot` shows a form and returns its saved picture, `blank` judges that
// picture, and `expect_laid_out` measures the live controls, so it has to follow a showing. Some
// tests go through a table of windows and close each before the next. Others type vouchers or
// searches through the window and also check the models and the stored rows. Many end by requiring
// that no message box came up.
class DataWindows : public gui_test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        prog->start();
        // Set after `start` and before a window is shown, so the windows see two detail levels.
        prog->frmMain.intLevels = 2;
    }

    // Shows a window without a modal loop, lets it paint, and keeps its picture.
    QImage shot(forms::Form& form, const std::string& name)
    {
        // Showing comes first because the lookup below needs the form's window. Calling it for a
        // form already on show is fine, and the voucher test does so.
        form.show();
        gui::FormWindow* window = services.window_of(form);
        EXPECT_NE(window, nullptr) << name;
        // GoogleTest's fatal assertions need a function returning void, so the failure is recorded
        // with `EXPECT_NE` and the null window is handled here.
        if (!window)
            return {};
        EXPECT_TRUE(gui_test::wait_until([&] { return window->isVisible(); })) << name;
        // Lets pending paint and layout events run before the picture is taken.
        QApplication::processEvents();
        const auto path = gui_test::screenshot(window, name);
        // If the file cannot be read, the image is null, and `blank` treats that as blank.
        return QImage(QString::fromStdString(path.string()));
    }

    // What a user sees is sound: every control on show lies inside the window and clear of
    // every sibling on show.
    void expect_laid_out(forms::Form& form, const std::string& name)
    {
        gui::FormWindow* window = services.window_of(form);
        // A missing window ends this helper but not the calling test, which goes on with its next
        // window.
        ASSERT_NE(window, nullptr) << name;
        struct Shown {
            std::string control;
            QWidget* widget;
            QRect rect;   // in the window's coordinates
        };
        std::vector<Shown> shown;
        for (forms::Component* component : form.components()) {
            // Components that are not controls give null here. So do controls without a view, and
            // both are left out along with hidden ones.
            auto* control = dynamic_cast<forms::Control*>(component);
            gui::ControlView* view = control ? window->view_of(*control) : nullptr;
            if (!view || !view->widget()->isVisible())
                continue;
            QWidget* widget = view->widget();
            // Rectangles are kept in the window's coordinates, so controls from different
            // containers can be checked against the same window bounds.
            shown.push_back({ control->name(), widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()) });
        }
        for (const Shown& a : shown) {
            EXPECT_TRUE(window->rect().contains(a.rect))
                << name << ": " << a.control << " at " << a.rect.x() << "," << a.rect.y() << " " << a.rect.width()
                << "x" << a.rect.height() << " outside " << window->width() << "x" << window->height();
            // Comparing addresses within the vector takes each pair once and skips a control
            // against itself. The shared parent matters because a control inside a panel naturally
            // intersects that panel.
            for (const Shown& b : shown)
                if (&a < &b && a.widget->parentWidget() == b.widget->parentWidget()) {
                    // Touching edges are allowed: a control at x 0 with width 100 covers 0 to 99,
                    // so a neighbour starting at 100 does not intersect it.
                    EXPECT_FALSE(a.rect.intersects(b.rect)) << name << ": " << a.control << " overlaps " << b.control;
                }
        }
    }

    static bool blank(const QImage& image)
    {
        if (image.isNull())
            return true;
        // The corner pixel is the reference, and one sampled pixel of another colour is enough to
        // call the picture painted. Sampling every fourth pixel both ways reads about a sixteenth
        // of the image.
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    }

};

TEST_F(DataWindows, VoucherEntryWithThreeTypedLinesShowsItsTotalsOnScreen)
{
    TfrmSanad& sanad = prog->frmSanad;
    sanad.show();
    gui::FormWindow* window = services.window_of(sanad);
    // Waits for the focus as well as the window, because the typed keys start in the date box.
    ASSERT_TRUE(gui_test::wait_until([&] { return window->isVisible() && sanad.txtDate.focused(); }));
    // The user's keys through the window: the date box selects its text on entry and keeps
    // its fixed year, so the month and day follow; each field ends with Enter.
    gui_test::user_enter_fields(window, {
        "0203", "", "افتتاحیه",
        "1111", "1", "موجودي صندوق", "1000000",
        "1111", "1", "تنخواه", "500000",
        "3111", "1", "سرمايه", "", "1500000",
    });
    QApplication::processEvents();
    // The grid keeps a fresh row open for the next entry, which the count includes.
    EXPECT_EQ(sanad.adoqbs.record_count(), 4);   // three stored lines and the new one
    // The debits are 1,000,000 + 500,000 and the credit is 1,500,000. The empty text in the third
    // line skips its debit field so that the amount lands in the credit.
    EXPECT_EQ(sanad.txtSumBed.text(), "1500000");
    EXPECT_EQ(sanad.txtSumBes.text(), "1500000");
    EXPECT_FALSE(blank(shot(sanad, "voucher_entry")));
    expect_laid_out(sanad, "voucher_entry");
    // The frame is tested, not just the content, so the title bar and borders must fit on the
    // screen too.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    for (const char* total : { "txtShowBed", "txtShowBes", "txtShowDiff" })
        EXPECT_TRUE(window->widget_of(total)->isVisible()) << total;
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(DataWindows, ChartAndBaseDataEditors)
{
    EXPECT_FALSE(blank(shot(prog->frmKol, "general_accounts")));
    // The level is set before showing because this form serves more than one detail level.
    prog->frmTafsil.intTLevel = 1;
    EXPECT_FALSE(blank(shot(prog->frmTafsil, "detail_accounts")));
    EXPECT_FALSE(blank(shot(prog->frmKala, "goods")));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(DataWindows, SessionReportAndVoucherDialogsAtTheirSize)
{
    // The login window is the session's main form: shown here like any other.
    TfrmTKol& trial = prog->frmTKol;
    // The text in each pair names the picture and also labels the failures, so it should stay
    // unique within the table.
    const std::vector<std::pair<forms::Form*, std::string>> windows = {
        { &prog->frmPass, "login" },
        { &prog->frmPassword, "users" },
        { &prog->frmChangePass, "change_password" },
        { &prog->frmLogger, "activity_log" },
        { &prog->frmWorkPlace, "workplaces" },
        { &prog->frmCurrentYear, "fiscal_year" },
        { &prog->frmAbout, "about" },
        { &prog->frmCalender, "calendar" },
        { &prog->frmAutoUpdate, "online_update" },
        { &trial, "general_trial_balance" },
        { &prog->frmORDaftar, "general_ledger" },
        { &prog->frmRepTitle, "report_heading" },
        { &prog->frmTafMos, "independent_detail_trial_balance" },
        { &prog->frmTarazEntekhabi, "selective_trial_balance" },
        { &prog->frmTTafsil, "detail_trial_balance" },
        { &prog->frmTkol8, "eight_column_trial_balance" },
        { &prog->frmTMoein8, "eight_column_detail_trial_balance" },
        { &prog->frmSoodZiyan, "profit_and_loss_closing" },
        { &prog->frmAlarmExpired, "due_cheque_alert" },
        { &prog->frmSPar, "cheque_list" },
        { &prog->frmExpiredCheqs, "due_cheques" },
    };
    for (const auto& [form, name] : windows) {
        EXPECT_FALSE(blank(shot(*form, name))) << name;
        expect_laid_out(*form, name);
        // Closed before the next one is shown, so the windows do not pile up over each other.
        form->close();
    }
    // The subsidiary level shows the general account's boxes between the filter and the buttons.
    prog->frmMain.N30.click();
    QApplication::processEvents();
    EXPECT_TRUE(trial.pnlK.visible());
    EXPECT_FALSE(blank(shot(trial, "subsidiary_trial_balance")));
    expect_laid_out(trial, "subsidiary_trial_balance");
    // The same form serves the general level below, so it is closed before the other menu item
    // opens it again.
    trial.close();
    // The general trial balance's report, its columns wide enough for their captions.
    prog->frmMain.N29.click();
    // Runs the report from the general level just chosen, which brings up the report form checked
    // next.
    trial.btnShow.click();
    QApplication::processEvents();
    EXPECT_FALSE(blank(shot(prog->frmReport, "trial_balance_report")));
    expect_laid_out(prog->frmReport, "trial_balance_report");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Every window of the chart and the base data at the size it opens with.
TEST_F(DataWindows, AccountWindowsAtTheirSize)
{
    // These three are not members of the program, so the test owns them. The table below holds
    // plain pointers to them, and the owners live until the end of the test.
    auto grp = std::make_unique<TfrmGrp>(*prog);
    auto tg = std::make_unique<TfrmTg>(*prog);
    auto subtafsil = std::make_unique<TfrmSubtafsil>(*prog);
    const std::vector<std::pair<forms::Form*, std::string>> windows = {
        { &prog->frmKol, "accounts_general" },
        { &prog->frmMoein, "accounts_subsidiary" },
        { &prog->frmTafsil, "accounts_detail" },
        { subtafsil.get(), "accounts_detail_pick" },
        { &prog->frmTafsilGroup, "accounts_detail_bulk_pick" },
        { grp.get(), "accounts_groups" },
        { tg.get(), "accounts_detail_groups" },
        { &prog->frmTgRelatedMoeins, "accounts_group_subsidiaries" },
        { &prog->frmTgrelatedTafsils, "accounts_group_members" },
        { &prog->frmDes, "accounts_descriptions" },
        { &prog->frmDesSelect, "accounts_description_pick" },
        { &prog->frmKala, "accounts_goods" },
        { &prog->frmCust, "accounts_customers" },
        { &prog->frmUnit, "accounts_units" },
        { &prog->frmCompany, "accounts_companies" },
        { &prog->frmPB_Main, "accounts_phone_book" },
        { &prog->frmPB_Persons, "accounts_phone_book_contact" },
        { &prog->frmPB_View, "accounts_phone_book_card" },
        { &prog->frmKolGrid, "accounts_general_picker" },
        { &prog->frmMoeinGrid, "accounts_subsidiary_picker" },
        { &prog->frmMoeinGrid2, "accounts_subsidiary_list" },
        { &prog->frmTafsilGrid, "accounts_detail_picker" },
        { &prog->frmRiztafsil, "accounts_riz_picker" },
    };
    // Level and label are set before the loop shows the detail form, as the calling code would
    // have to do.
    prog->frmTafsil.intTLevel = 1;
    prog->frmTafsil.lblLevel.set_caption("1");
    // The phone book's table comes with the outside phone-book program.
    db::Query pb(prog->dmHoruf.ADOConnection);
    // Created before the loop, so the table already exists when the phone book windows are shown.
    pb.sql().add("create table \"pb\" (\"fname\" text, \"name\" text, \"company\" text, \"post\" text, \"address\" text,"
                 " \"mobilen\" text, \"workn\" text, \"homen\" text, \"faxn\" text, \"othern\" text, \"email\" text,"
                 " \"website\" text, \"id\" int)");
    pb.exec_sql();
    for (const auto& [form, name] : windows) {
        services.attach(*form);
        EXPECT_FALSE(blank(shot(*form, name))) << name;
        expect_laid_out(*form, name);
        // A missing window was already reported by `shot`, so this check is simply skipped then.
        if (gui::FormWindow* window = services.window_of(*form)) {
            EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry())) << name;
        }
        form->close();
        // Lets the closing take effect before the next form is attached and shown.
        QApplication::processEvents();
    }
    // The sub-detail level: the relation box gone, the membership box and the other pair of
    // bulk buttons in its room.
    TfrmTafsil& tafsil = prog->frmTafsil;
    // The form was closed in the loop, so this showing picks up the new level. The changed
    // visibility of the two controls below confirms it.
    tafsil.intTLevel = 2;
    tafsil.lblLevel.set_caption("2");
    EXPECT_FALSE(blank(shot(tafsil, "accounts_detail_level_2")));
    EXPECT_FALSE(tafsil.GroupBox2.visible());
    EXPECT_TRUE(tafsil.btnSaveRizTafsilGroups.visible());
    expect_laid_out(tafsil, "accounts_detail_level_2");
    tafsil.close();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    // The one-use windows go as the program drops them: their desktop windows with them.
    for (forms::Form* form : { static_cast<forms::Form*>(grp.get()), static_cast<forms::Form*>(tg.get()),
                               static_cast<forms::Form*>(subtafsil.get()) })
        form->destroy();
}

TEST_F(DataWindows, VoucherEntryWithAChequeRowTypedByKeys)
{
    // Without the follow-up note the receivable cheques ask for at their store.
    test_support::exec(prog->dmHoruf.ADOConnection, "update \"Moein\" set \"expire\" = 0");
    TfrmSanad& sanad = prog->frmSanad;
    sanad.show();
    gui::FormWindow* window = services.window_of(sanad);
    ASSERT_TRUE(gui_test::wait_until([&] { return window->isVisible() && sanad.txtDate.focused(); }));
    // Number, due date and bank in the cheque panel, then the grid again at the subsidiary.
    gui_test::user_enter_fields(window, { "0203", "", "دریافت چک", "1113", "C9", "050631", "ملت" });
    QApplication::processEvents();
    // Fatal, because the typing that follows assumes the cheque panel opened and gave the focus
    // back to the grid.
    ASSERT_TRUE(sanad.pnlEDate.visible());
    EXPECT_TRUE(sanad.DBGrid1.focused());
    EXPECT_EQ(sanad.DBGrid1.selected_index(), 2);
    EXPECT_FALSE(blank(shot(sanad, "voucher_entry_cheque_panel")));
    expect_laid_out(sanad, "voucher_entry_cheque_panel");
    // Continues the same row with subsidiary 1, its description and a debit of 700. The second row
    // then leaves the debit empty and enters 700 as the credit.
    gui_test::user_enter_fields(window, { "1", "چک مشتري", "700", "3111", "1", "سرمايه", "", "700" });
    QApplication::processEvents();
    // The debit opened a row above itself for the credit.
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection,
                                 "select \"k#\", \"bed\", \"ch#\", \"edate\", \"bank\" from \"bs\" where \"s#\" = " +
                                     sanad.txtSno1.text() + " order by \"rno\""),
              (test_support::Rows { { "3111", "0", "", "  /  /  ", "" }, { "1113", "700", "C9", "05/06/31", "ملت" } }));
    // Debit 700 less credit 700 leaves no difference.
    EXPECT_EQ(sanad.txtDiff.text(), "0");
    EXPECT_FALSE(blank(shot(sanad, "voucher_entry_cheque_stored")));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(DataWindows, SearchWindowWithTheVouchersFound)
{
    const std::string y = prog->frmMain.strCurrentYear;
    // Each voucher needs a header in `hs` and a line in `bs` with the same number and year. The
    // three line descriptions differ only in the month number, so one word can find them together.
    for (int sno : { 1, 2, 3 }) {
        test_support::exec(prog->dmHoruf.ADOConnection,
                           "insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", "
                           "\"fix\", \"secondary\", \"atf\") values (" + std::to_string(sno) + ", '" + y + "/01/10', 0, 0, '', '" + y +
                               "', '', '', '', 0, " + std::to_string(sno) + ")");
        test_support::exec(prog->dmHoruf.ADOConnection,
                           "insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"des\", \"bed\", \"bes\", \"syear\", \"edate\", "
                           "\"rno\", \"ch#\", \"alarmdate\", \"alarmdes\") values (" + std::to_string(sno) +
                               ", 1111, 1, 0, 0, 'پرداخت اجاره ماه " + std::to_string(sno) + " به موجر', 100, 0, '" + y +
                               "', '', 1, '', '', '')");
    }
    TfrmSearch& search = prog->frmSearch;
    // This call also shows the window, which the clicks below depend on.
    EXPECT_FALSE(blank(shot(search, "search_titles")));
    gui::FormWindow* window = services.window_of(search);
    auto* tabs = qobject_cast<QTabWidget*>(window->widget_of("PageControl1"));
    ASSERT_NE(tabs, nullptr);
    // The first tab holds the vouchers page. The click lands on the tab's rectangle, and the wait
    // below makes sure the page has changed before its controls are used.
    gui_test::user_click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
    ASSERT_TRUE(gui_test::wait_until([&] { return search.PageControl1.active_page() == &search.tsSanad; }));
    // Chooses the search by row description before any text is entered. The click on the text box
    // then gives it the focus for the keys.
    gui_test::user_click(window->widget_of("rbRowDes"));
    gui_test::user_click(window->widget_of("txtSSearch"));
    gui_test::user_enter_fields(window, { "اجاره" });
    // The query must be open before its records are counted, hence the order of the two
    // conditions. All three vouchers hold the typed word.
    ASSERT_TRUE(gui_test::wait_until([&] { return search.adoqSanad.active() && search.adoqSanad.record_count() == 3; }));
    EXPECT_FALSE(blank(shot(search, "search_results")));
    expect_laid_out(search, "search_results");
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    search.close();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// "بانک" typed on a Persian keyboard (keheh) finds the chart's "بانك ها" (Arabic kaf).
TEST_F(DataWindows, SearchWindowFindsTheBanksTypedWithThePersianKaf)
{
    TfrmSearch& search = prog->frmSearch;
    EXPECT_FALSE(blank(shot(search, "search_titles_before_bank")));
    gui::FormWindow* window = services.window_of(search);
    gui_test::user_click(window->widget_of("rbKol"));
    gui_test::user_click(window->widget_of("txtBI"));
    // Written as code points because the two letters look alike in an editor. The last one,
    // U+06A9, is the Persian keheh, while the chart's name is spelled with the Arabic kaf, U+0643.
    gui_test::user_enter_fields(window, { QString::fromUtf8("\u0628\u0627\u0646\u06A9") });
    // One record is expected, so the test also fails if the letter is matched too loosely and
    // other accounts come along.
    ASSERT_TRUE(gui_test::wait_until([&] { return search.adoqTitles.active() && search.adoqTitles.record_count() == 1; }));
    // The first cell of the found row is the general account's code, the same 1112 under which the
    // banks stand in the chart.
    EXPECT_EQ(search.DBGrid2.cell_text(0, 0), "1112");
    EXPECT_FALSE(blank(shot(search, "search_titles_bank")));
    search.close();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
