/*
 * Runs the review grid for the subsidiary accounts of the general account held in cmbKno and
 * cmbKname. The general grid fills those boxes and runs this one before showing it, so FormShow
 * must leave them intact. A double click goes on to frmRvTTafsil, and printing goes through
 * frmTKol.
 */
#include "reports/RvTMoein_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReviewTexts.h"
#include "program/Program.h"
#include "reports/RvTTafsil_Unit.h"
#include "reports/TKol_Unit.h"

TfrmRvTMoein::TfrmRvTMoein(Program& prog)
    : ReviewGrid(prog, "frmRvTMoein",
                 { report_texts::kRvTitleMoein, report_texts::kRvWithZeroMoein, report_texts::kRvMoeinCode,
                   report_texts::kRvMoeinName },
                 level_reports::subsidiary_level())
{
    use_account_boxes(1);
    on_show = [this] { FormShow(); };
    kol_found = [this] { btnShow.set_focus(); };
    DBGrid1.on_dbl_click = [this] { DBGrid1DblClick(); };
    print = [this, &prog] {
        copy_filter_into(prog.frmTKol);
        // The subsidiary run in frmTKol refuses a code that is not all digits or an empty name, so
        // both boxes are copied before it is called.
        prog.frmTKol.cmbKno.set_text(cmbKno.text());
        prog.frmTKol.cmbKname.set_text(cmbKname.text());
        prog.frmTKol.btnShowMoeinClick();
    };
}

void TfrmRvTMoein::FormShow()
{
    // The lists are filled anew; the boxes keep what the general grid's drill put there.
    const auto code = cmbKno.text();
    const auto name = cmbKname.text();
    init_Kcombos();
    cmbKno.set_text(code);
    cmbKname.set_text(name);
}

bool TfrmRvTMoein::check_if_moein_has_Tafsil(const std::string& kol, const std::string& moein)
{
    // A pair that finds no row counts as having no detail accounts.
    const auto row = moein_row(kol, moein);
    return row && row->second == report_texts::kHas;
}

void TfrmRvTMoein::DBGrid1DblClick()
{
    // An empty grid has no subsidiary account to open.
    const auto row = current_row();
    if (!row || !check_if_moein_has_Tafsil(cmbKno.text(), row->first))
        return;
    auto& next = prog.frmRvTTafsil;
    drill_filter_into(next);
    // The whole account path travels along, and it must be in place before btnShowClick runs the
    // next grid with it.
    next.cmbKno.set_text(cmbKno.text());
    next.cmbKname.set_text(cmbKname.text());
    next.cmbMno.set_text(row->first);
    next.cmbMname.set_text(row->second);
    next.btnShowClick();
    next.show_modal();
}
