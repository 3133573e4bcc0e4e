/*
 * Runs the review grid for the level-1 detail accounts of one subsidiary account. The general and
 * subsidiary codes come from the previous grid's drill or are typed here and looked up on Enter. A
 * double click first asks the Tafsil table whether the account has sub-detail accounts, then
 * fills, runs and shows frmRvTRTafsil.
 */
#include "reports/RvTTafsil_Unit.h"

#include "reports/LedgerFamily.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReviewTexts.h"
#include "program/Program.h"
#include "reports/RvTRTafsil_Unit.h"
#include "session/Text.h"

TfrmRvTTafsil::TfrmRvTTafsil(Program& prog)
    : ReviewGrid(prog, "frmRvTTafsil",
                 { report_texts::kRvTitleTafsil, report_texts::kRvWithZeroMoein, report_texts::kRvTafsilCode,
                   report_texts::kRvTafsilName },
                 level_reports::detail_level(1, "J#"))
{
    use_account_boxes(2);
    on_show = [this] { FormShow(); };
    kol_found = [this] {
        // The subsidiary list depends on the general account, so it is filled once that account is
        // found.
        init_MComboes(cmbKno.text());
        cmbMno.set_focus();
    };
    cmbMno.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        // A found code shows its name and moves on to the run button. An unknown one empties the
        // name, so no name of another account stays beside it, and keeps the focus in the box.
        if (const auto row = moein_row(cmbKno.text(), cmbMno.text())) {
            cmbMname.set_text(row->first);
            btnShow.set_focus();
        } else {
            cmbMname.set_text("");
            ledger_family::focus_selected(cmbMno);
        }
    };
    cmbMno.on_select = [this] { cmbMname.set_item_index(cmbMno.item_index()); };
    cmbMname.on_select = [this] { cmbMno.set_item_index(cmbMname.item_index()); };
    DBGrid1.on_dbl_click = [this] { DBGrid1DblClick(); };
    print = [this] { print_detail_trial_balance(false); };
}

void TfrmRvTTafsil::FormShow()
{
    // The lists are filled anew; the boxes keep what the drill put there.
    const auto code = cmbKno.text();
    const auto name = cmbKname.text();
    init_Kcombos();
    cmbKno.set_text(code);
    cmbKname.set_text(name);
}

bool TfrmRvTTafsil::check_if_Tafsil_has_RizTafsil(const std::string& tafsil)
{
    // Text that is not all digits answers no without a query, since the code is converted to an
    // integer below.
    if (!text::all_digits(tafsil))
        return false;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"Have\" from \"Tafsil\" where \"T#\" = :t and \"tl\" = 1");
    adoqTemp.param("t") = db::to_int64(db::Value(tafsil));
    adoqTemp.open();
    // No matching row also means no: is_empty is tested before the field is read.
    return !adoqTemp.is_empty() && adoqTemp.field(0).as_string() == report_texts::kHas;
}

void TfrmRvTTafsil::DBGrid1DblClick()
{
    // An empty grid has no detail account to open.
    const auto row = current_row();
    if (!row || !check_if_Tafsil_has_RizTafsil(row->first))
        return;
    auto& next = prog.frmRvTRTafsil;
    // The next form sets no show handler of its own to fill its lists, so they are filled here,
    // ahead of the texts that are set into the same boxes below.
    next.init_Kcombos();
    next.init_TComboes();
    drill_filter_into(next);
    next.cmbKno.set_text(cmbKno.text());
    next.cmbKname.set_text(cmbKname.text());
    next.cmbMno.set_text(cmbMno.text());
    next.cmbMname.set_text(cmbMname.text());
    next.cmbTno.set_text(row->first);
    next.cmbTname.set_text(row->second);
    // The run reads the filter and the account boxes, so it follows all of the assignments above
    // and comes before the modal showing.
    next.btnShowClick();
    next.show_modal();
}
