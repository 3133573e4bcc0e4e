/*
 * Works the voucher, date, year and account-code boxes of the report windows by typing, arrow
 * presses and menu commands, and checks what the boxes keep and what a run does with it. Several
 * tests loop over the table from windows(), so that the same steps run against the trial balance
 * and the general ledger. They open a window through its menu command and close it at the end of
 * the pass, which lets the next pass start afresh. Other tests cover more windows from a table of
 * their own, the heading window, and the year rule as SQL computes it.
 */
#include "book_fixture.h"
#include "reports/ReportTexts.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/OrderReport_Unit.h"
#include "reports/RepTitle_Unit.h"
#include "reports/TKol8_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/TafsilMos_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazEntekhabi_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/ShamsiDate.h"
#include "session/ShamsiDateSql.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>

namespace {

using namespace reports_test;

// The amounts of these two vouchers are not compared anywhere below; they give the windows a
// fiscal year 05 with something in it.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Temporary, { { 1111, 1, 1000, 0, "in" }, { 3111, 1, 0, 1000, "in" } } },
    { 2, "05", "05/02/05", State::Permanent, { { 5111, 1, 300, 0, "rent" }, { 1111, 1, 0, 300, "rent" } } },
};

// The filter boxes of one report window, as the user reaches them.
struct Window {
    const char* name;
    std::function<void()> open;   // the main window's command
    // This and the members below refer to the live windows reached through prog, so a Window must
    // not be kept longer than they exist.
    forms::Form& form;
    forms::Edit& txtSF;
    forms::MaskEdit& txtDF;
    forms::PageControl& tabs;
    forms::TabSheet& date_tab;
    forms::RadioButton& current_year;
    // Choosing this turns on the range of years; the year boxes and their up-downs are worked only
    // after it.
    forms::RadioButton& years;
    forms::Edit& txtFYear;
    forms::Edit& txtUYear;
    forms::UpDown& UpDown1;
    forms::UpDown& UpDown2;
    forms::Button& run;
    forms::ComboBox& code;   // a general-account code box
};

class FilterBoxes : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
    }

    // The entries are filled by position, and several neighbours share a type: txtFYear and
    // txtUYear swapped would still compile. The commands capture m, a reference to the main window
    // itself, so they remain valid after this function returns.
    std::vector<Window> windows()
    {
        TfrmTKol& t = prog->frmTKol;
        TfrmORDaftar& d = prog->frmORDaftar;
        TfrmMain& m = prog->frmMain;
        return {
            { "trial balance, subsidiary level", [&m] { m.N30.click(); }, t, t.txtSF, t.txtDF, t.TabControl1,
              t.TabSheet2, t.rbtnCurrentYear, t.rbtnYearsFU, t.txtFYear, t.txtUYear, t.UpDown1, t.UpDown2,
              t.btnShowMoein, t.cmbKno },
            { "general ledger", [&m] { m.N40.click(); }, d, d.txtSF, d.txtDF, d.TabControl1, d.TabSheet2,
              d.rbtnCurrentYear, d.rbtnYearsFU, d.txtFYear, d.txtUYear, d.UpDown1, d.UpDown2, d.btnShowDafKol,
              d.cmbKno },
        };
    }
};

TEST_F(FilterBoxes, NumberBoxesTakeTheDigitsOfEveryLayoutAndRefuseTheRest)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        w.txtSF.set_focus();
        // The digits come in three layouts: Latin, Persian (U+06F1 is 1) and Arabic (U+0663 is 3).
        // What is kept is 1, 2, 1, 1, 3, all in Latin digits; letters, signs and blanks are
        // dropped.
        w.form.type_text("\u06F12a%' or 1=1\u0663");
        EXPECT_EQ(w.txtSF.text(), "12113");
        w.code.set_focus();
        w.code.set_text("");
        w.form.type_text("11x\u06F1\u0661.5");
        EXPECT_EQ(w.code.text(), "11115");
        // A voucher number takes no more digits than its column holds, so it always converts.
        w.txtSF.set_focus();
        w.txtSF.select_all();
        // Nine digits reach at most 999999999, below the limit 2147483647 of a 32-bit int; a tenth
        // digit could pass it.
        w.form.type_text(std::string(20, '9'));
        EXPECT_EQ(w.txtSF.text(), std::string(9, '9'));

        // What reaches a box without the keyboard is checked before anything runs.
        services.clear_record();
        w.code.set_text("1111");
        // Set directly, the text skips the key filter and stays as it is. The general account
        // above is a good one, so the voucher check is what stops the run: a message, no database
        // error, no report, and a button that can be pressed again.
        w.txtSF.set_text("1 or 1=1");
        w.run.user_click();
        EXPECT_TRUE(services.errors().empty());
        EXPECT_EQ(services.last_message().text, report_texts::kEnterSanads);
        EXPECT_FALSE(prog->frmReport.visible());
        EXPECT_TRUE(w.run.enabled());
        w.form.close();
    }
}

// A window can be activated many times while it is open, for instance on coming back from the
// report. Presets belong to its opening; filling them in again on activation would wipe out what
// the user typed.
TEST_F(FilterBoxes, ActivatingTheWindowAgainKeepsTheDatesTyped)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        w.tabs.choose_page(w.date_tab);
        w.txtDF.set_focus();
        // Four digits are enough: the year 05 is already there, and 0110 fills the month and the
        // day.
        w.form.type_text("0110");
        EXPECT_EQ(w.txtDF.text(), "05/01/10");
        w.form.activate();
        EXPECT_EQ(w.txtDF.text(), "05/01/10");
        w.form.close();
    }
}

TEST_F(FilterBoxes, YearUpDownsStepTheYearBoxesWithinTheYears)
{
    // The limit depends on today's date as well as on the fiscal year, so it is computed from the
    // test's clock and not written as a fixed year.
    const std::string last = std::to_string(report_filter::last_year("05", services.now()));
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        w.years.user_click();
        // Two steps up give 1382, so the range starts at 1380.
        w.UpDown1.user_press(forms::UpDown::Arrow::Up);
        w.UpDown1.user_press(forms::UpDown::Arrow::Up);
        EXPECT_EQ(w.txtFYear.text(), "1382");
        w.UpDown1.user_press(forms::UpDown::Arrow::Down);
        EXPECT_EQ(w.txtFYear.text(), "1381");
        w.txtUYear.set_text(last);
        w.UpDown2.user_press(forms::UpDown::Arrow::Up);
        EXPECT_EQ(w.txtUYear.text(), last);   // held at the year after the current one
        // The arrow keys in the box go through the same up-down.
        w.txtFYear.set_focus();
        w.form.press(forms::Key::Up);
        EXPECT_EQ(w.txtFYear.text(), "1382");
        w.form.close();
    }

    // The ledger's year boxes are disabled with the current year, and so they stay.
    TfrmORDaftar& d = prog->frmORDaftar;
    prog->frmMain.N40.click();
    d.rbtnCurrentYear.user_click();
    // Read after the current year is chosen, so that the comparison covers the arrow press alone.
    const std::string before = d.txtFYear.text();
    d.UpDown1.user_press(forms::UpDown::Arrow::Up);
    EXPECT_EQ(d.txtFYear.text(), before);
}

TEST_F(FilterBoxes, YearBoxesReachTheYearAfterTodaysWhenTheFiscalYearIsAnOldOne)
{
    // A firm in 1407 still keeping the books of its fiscal year 1405.
    std::tm local {};
    // The first of June lies after the Persian new year in March, so the Persian year is the
    // Gregorian one less 621: 2028 gives 1407. Noon keeps the date away from midnight, and
    // tm_isdst -1 leaves daylight saving to the library.
    local.tm_year = 2028 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 1;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    services.set_now(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        w.open();
        w.years.user_click();
        w.txtUYear.set_text("1407");
        // The first press goes from 1407 to 1408, the year after today's; the second is held
        // there, although the fiscal year is still 1405.
        w.UpDown2.user_press(forms::UpDown::Arrow::Up);
        EXPECT_EQ(w.txtUYear.text(), "1408");
        w.UpDown2.user_press(forms::UpDown::Arrow::Up);
        EXPECT_EQ(w.txtUYear.text(), "1408");
        w.form.close();
    }

    // The later of the fiscal year and today's year leads, and the years up to 1400 stay.
    struct Case {
        const char* fiscal_year;
        int today_year;   // Gregorian, mid-year
        int last;
    };
    // The limit is the later of the two years plus one, and at least 1400. 05 in 2026 is 1405 on
    // both sides, giving 1406; 06 leads with 1406, giving 1407; 99 is 1399, so today's 1405 leads,
    // giving 1406; 90 in 2011 would give 1391 and is raised to 1400.
    for (const Case& c : { Case { "05", 2026, 1406 }, Case { "06", 2026, 1407 }, Case { "99", 2026, 1406 },
                           Case { "90", 2011, 1400 } }) {
        local.tm_year = c.today_year - 1900;
        EXPECT_EQ(report_filter::last_year(c.fiscal_year, std::chrono::system_clock::from_time_t(std::mktime(&local))),
                  c.last)
            << c.fiscal_year << " in " << c.today_year;
    }
}

TEST_F(FilterBoxes, TheMainWindowOpensTheReportHeadingWithTheShippedPresets)
{
    std::vector<std::string> offered;
    services.on_modal("frmRepTitle", [&](forms::Form&) {
        for (const auto& preset : prog->frmRepTitle.presets)
            offered.push_back(preset->caption());
        // Guarded because front() on an empty list is undefined; the ASSERT after the command then
        // reports the lack of presets.
        if (!offered.empty())
            prog->frmRepTitle.presets.front()->user_dbl_click();
        // The handler gives no result of its own, yet the window is expected to be closed
        // afterwards: the double click has to take the heading over and end the window.
        return ui::ModalResult::None;
    });
    prog->frmMain.N58.click();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), prog->frmMain.myIniFile.read_string("Workplace", "w0"));
    EXPECT_EQ(prog->frmMain.RepTitle, offered.front());
    EXPECT_EQ(prog->frmMain.StatusBar1.panels()[3].text, offered.front());
    EXPECT_FALSE(prog->frmRepTitle.visible());

    EXPECT_EQ(prog->frmOR.chk4Level.caption(), report_texts::k4Level);
}

// Each kind of account code box, typed past what a code's column holds: the box keeps as
// many digits as fit, so the run converts the code instead of failing on it.
TEST_F(FilterBoxes, CodeAndVoucherBoxesCutWhatIsTypedPastTheirDigits)
{
    TfrmMain& m = prog->frmMain;
    struct Case {
        const char* name;
        forms::MenuItem& open;
        forms::Form& form;
        forms::Edit& box;
        forms::Button& run;
        // Whether the command waits until the window is closed. If so, the typing has to happen
        // inside the window's handler.
        bool modal;
    };
    const std::vector<Case> cases = {
        { "trial balance, general account", m.N30, prog->frmTKol, prog->frmTKol.cmbKno, prog->frmTKol.btnShowMoein,
          false },
        { "detail trial balance, subsidiary account", m.N32, prog->frmTTafsil, prog->frmTTafsil.cmbMno,
          prog->frmTTafsil.btnShow, false },
        { "general ledger, last general account", m.N40, prog->frmORDaftar, prog->frmORDaftar.cmbKnoU,
          prog->frmORDaftar.btnShowDafKol, false },
        { "subsidiary ledger, subsidiary account", m.N43, prog->frmDaftMoein, prog->frmDaftMoein.cmbMno,
          prog->frmDaftMoein.btnShow, false },
        { "detail ledger, detail account", m.N44, prog->frmDaftTaf, prog->frmDaftTaf.cmbTafsil,
          prog->frmDaftTaf.btnShow, false },
        { "eight columns, first general account", m.N36, prog->frmTkol8, prog->frmTkol8.cmbKnoF,
          prog->frmTkol8.btnShow, true },
        { "eight columns, first detail account", m.N57, prog->frmTMoein8, prog->frmTMoein8.cmbTnoF,
          prog->frmTMoein8.btnShow, true },
        { "selective balance, detail account", m.N106, prog->frmTarazEntekhabi, prog->frmTarazEntekhabi.cmbTno,
          prog->frmTarazEntekhabi.btnShow, true },
        { "independent detail balance, subsidiary account", m.N34, prog->frmTafMos, prog->frmTafMos.cmbMno,
          prog->frmTafMos.btnShowMoein, true },
        { "chart listing, first general code", m.N47, prog->frmOR, prog->frmOR.txtFrom, prog->frmOR.btnShow, true },
        { "chart listing, last detail code", m.N48, prog->frmOR, prog->frmOR.txtuT, prog->frmOR.btnTshow, true },
        // A voucher number is an int as well.
        { "eight columns, last voucher", m.N36, prog->frmTkol8, prog->frmTkol8.txtSU, prog->frmTkol8.btnShow, true },
        { "journal, last voucher", m.N39, prog->frmRuzname, prog->frmRuzname.txtSU, prog->frmRuzname.btnShow, true },
        { "voucher report, last voucher", m.N25, prog->frmOR, prog->frmOR.txtuS, prog->frmOR.btnsShow, true },
    };
    // The runs from modal windows show the report host modally too; this answers it for the whole
    // loop.
    services.on_modal("frmReport", [](forms::Form&) { return ui::ModalResult::Cancel; }, true);
    const std::string nines(9, '9');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto type_and_run = [&] {
            c.box.set_focus();
            c.box.select_all();
            c.form.type_text(std::string(20, '9'));
            EXPECT_EQ(c.box.text(), nines);
            c.run.user_click();
        };
        if (c.modal) {
            // Registered before the click, because the click does not return until the modal
            // window is done.
            services.on_modal(c.form.name(), [&](forms::Form&) {
                type_and_run();
                return ui::ModalResult::Cancel;
            });
            c.open.click();
        } else {
            c.open.click();
            type_and_run();
            c.form.close();
        }
        // Taken after each case, so an error is reported under the name of its own window. Nine
        // nines match no account, and a message saying so would be fine here; only errors fail the
        // case.
        EXPECT_EQ(services.take_errors(), std::vector<std::string> {});
    }
}

// The four-digit year as the statements compute it, over a text column and a number column,
// is the helper's for every code.
TEST_F(FilterBoxes, TheYearRuleInStatementsIsTheHelpers)
{
    // Both ends of the two-digit range and the codes around 50. The text form is padded to two
    // digits, so 5 is tried as '05' in the text column and as 5 in the number column.
    for (int code : { 0, 5, 49, 50, 51, 99 }) {
        SCOPED_TRACE(code);
        const std::string number = std::to_string(code);
        const std::string text = std::string(code < 10 ? "0" : "") + number;
        const auto found = test_support::rows(
            prog->dmHoruf.ADOConnection,
            "select cast(" + four_digit_year_sql("'" + text + "'", YearColumn::Text) + " as varchar(4)), "
                + four_digit_year_sql("cast(" + number + " as int)", YearColumn::Number));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0][0], std::to_string(four_digit_year(code)));
        EXPECT_EQ(found[0][1], std::to_string(four_digit_year(code)));
    }
}

}  // namespace
