/*
 * Prints the two-column balance of the general accounts, or of the subsidiary accounts of the one
 * in cmbKno. Both run buttons end in run, which checks the filter, fills the report form's
 * adoqTemp and then starts the report on it. The review grids copy their filter here and call the
 * click methods directly, so a run takes its level from its argument and not from what is visible.
 * Closing the form or going back restores the general level.
 */
#include "reports/TKol_Unit.h"

#include "reports/LevelReports.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"

TfrmTKol::TfrmTKol(Program& prog)
    : TwoColumnBalance(prog, "frmTKol")
{
    report_filter::tab_order_from(0, { &btnBackToTKol });
    report_filter::tab_order_from(btnShow.tab_order() + 1, { &btnShowMoein });
    btnShowMoein.set_caption(report_texts::kShow);
    btnBackToTKol.set_caption(report_texts::kBackToTKol);
    // The form starts at the general level: no account panel, no subsidiary run button and no way
    // back.
    pnlK.set_visible(false);
    btnShowMoein.set_visible(false);
    btnBackToTKol.set_visible(false);
    lay_out();
    wire_events();
}

void TfrmTKol::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnShowMoein.on_click = [this] { btnShowMoeinClick(); };
    btnBackToTKol.on_click = [this] { btnBackToTKolClick(); };
    auto last_range_box = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        // Enter in the last range box goes on to the account code when the panel is shown, as that
        // is still to be chosen; otherwise it runs the report at once.
        if (pnlK.visible()) {
            cmbKno.set_focus();
            cmbKno.select_all();
        } else {
            btnShow.click();
        }
    };
    txtSU.on_key_down = last_range_box;
    txtDU.on_key_down = last_range_box;
    cmbKno.on_key_down = report_filter::general_code_enter(adoqTemp, cmbKno, cmbKname, [this] {
        // The button is hidden at the general level, so it gets the focus only when it can take
        // it.
        if (btnShowMoein.can_focus())
            btnShowMoein.set_focus();
    });
    cmbKno.on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    // Both lists are filled together with code and name at the same index, so a pick in one
    // selects its partner.
    cmbKno.on_select = [this] { cmbKname.set_item_index(cmbKno.item_index()); };
    cmbKname.on_select = [this] { cmbKno.set_item_index(cmbKname.item_index()); };
}

void TfrmTKol::init_Kcombos()
{
    report_filter::init_Kcombos(adoqTemp, cmbKno, cmbKname);
}

void TfrmTKol::FormShow()
{
    report_filter::defaults_on_show(filter(), calc_s_number());
}

void TfrmTKol::FormActivate()
{
    report_filter::activate(filter(), prog.frmMain.strCurrentYear, services().now());
}

void TfrmTKol::FormClose(forms::CloseAction&)
{
    btnBackToTKol.set_visible(false);
    general_level();
}

void TfrmTKol::general_level()
{
    // Leaves btnBackToTKol alone; both callers hide it themselves.
    pnlK.set_visible(false);
    btnShow.set_visible(true);
    btnShowMoein.set_visible(false);
}

bool TfrmTKol::checks_pass(bool subsidiary)
{
    // The checks run in a fixed order, range, account, year, and the first that fails gives its
    // warning, so the user sees one message at a time.
    if (const auto w = report_filter::range_warning(filter()))
        return level_reports::warn(*this, *w);
    // The name is required besides the code because it is printed as Name1.
    if (subsidiary && (!text::all_digits(cmbKno.text()) || cmbKname.text().empty()))
        return level_reports::warn(*this, report_texts::kChooseKol);
    if (!report_filter::year_chosen(filter()))
        return level_reports::warn(*this, report_texts::kChooseYear);
    return true;
}

void TfrmTKol::run(forms::Button& button, bool subsidiary)
{
    if (!checks_pass(subsidiary))
        return;
    level_reports::with_button_disabled(button, [&] {
        // Stays empty for a general run, which is then not limited to an account; a subsidiary run
        // adds the one general account as its bound.
        std::vector<level_reports::AccountBound> accounts;
        TfrmReport::Params own;
        if (subsidiary) {
            accounts.push_back({ "k#", cmbKno.text(), {} });
            own = { { "Name1", cmbKname.text() }, { "kc", cmbKno.text() } };
        }
        // Fills the query of the report form, so it has to come before run_report below.
        level_reports::trial_balance(prog.frmReport.adoqTemp,
                                     subsidiary ? level_reports::subsidiary_level() : level_reports::general_level(),
                                     accounts, filter(), prog.frmMain.strCurrentYear, chkWithZero.checked());
        const bool by_date = filter().by_date();
        // Level and filter kind pick one of four layouts: a subsidiary run by date takes MoinD, a
        // general run by order number takes KolS.
        const char* file = subsidiary ? (by_date ? "MoinD" : "MoinS") : (by_date ? "KolD" : "KolS");
        prog.frmReport.run_report({ file, level_reports::trial_params(prog, filter(), own), true, false, nullptr, {} });
    });
}

void TfrmTKol::btnShowClick()
{
    run(btnShow, false);
}

void TfrmTKol::btnShowMoeinClick()
{
    run(btnShowMoein, true);
}

void TfrmTKol::btnBackToTKolClick()
{
    set_caption(report_texts::kCaptionTKol);
    btnBackToTKol.set_visible(false);
    // The general level is restored before the click, so btnShow is visible again when it is
    // pressed.
    general_level();
    btnShow.click();
}

void TfrmTKol::lay_out()
{
    using A = forms::Arrangement;
    lblKno.set_caption(report_texts::kKolCode);
    lblKname.set_caption(report_texts::kKolName);
    pnlK.set_arrangement(A::fields({ { lblKno, cmbKno }, { lblKname, cmbKname } }, 2));
    arrange({ btnBackToTKol }, { pnlK }, btnShowMoein);
}
