/*
 * Runs the review grid at the general account level and passes its filter on in two directions. A
 * double click hands the filter and the row's account to frmRvTMoein, runs that grid and shows it;
 * printing hands the filter to frmTKol and runs its general report.
 */
#include "reports/RvTKol_Unit.h"

#include "reports/ReportTexts.h"
#include "reports/ReviewTexts.h"
#include "program/Program.h"
#include "reports/RvTMoein_Unit.h"
#include "reports/TKol_Unit.h"
#include "session/main_Unit.h"

TfrmRvTKol::TfrmRvTKol(Program& prog)
    : ReviewGrid(prog, "frmRvTKol",
                 { report_texts::kRvTitleKol, report_texts::kWithZero, report_texts::kRvKolCode, report_texts::kRvKolName },
                 level_reports::general_level())
{
    use_account_boxes(0);
    set_options_shown(true);
    Exitt.set_cancel(true);
    Exitt.set_visible(false);
    on_show = [this] { FormShow(); };
    on_range_done = [this] { btnShow.click(); };
    Exitt.on_click = [this] { close(); };
    DBGrid1.on_dbl_click = [this] { DBGrid1DblClick(); };
    // frmTKol is used without being shown: its filter is overwritten and its run method called
    // directly.
    print = [this, &prog] {
        copy_filter_into(prog.frmTKol);
        prog.frmTKol.btnShowClick();
    };
}

std::string TfrmRvTKol::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

void TfrmRvTKol::FormShow()
{
    if (!pnlOptions.visible()) {
        // With the options out of sight no box takes the focus.
        if (!report_filter::year_chosen(filter()))
            rbtnCurrentYear.set_checked(true);
        // The range starts out as order 1 up to the number calc_s_number finds for the current
        // year.
        txtSU.set_text(calc_s_number());
        txtSF.set_text("1");
        rbBoth.set_checked(true);
        set_active_control(nullptr);
    } else {
        report_filter::defaults_on_show(filter(), calc_s_number());
    }
    // Only the first showing runs by itself; later ones keep the last rows.
    if (!adoqReview.active())
        btnShowClick();
}

void TfrmRvTKol::DBGrid1DblClick()
{
    auto& next = prog.frmRvTMoein;
    drill_filter_into(next);
    const auto row = current_row();
    // With no current row both boxes are emptied, so no account from an earlier drill stays
    // behind; the next grid is still run and shown.
    next.cmbKno.set_text(row ? row->first : "");
    next.cmbKname.set_text(row ? row->second : "");
    next.btnShowClick();
    next.show_modal();
}
