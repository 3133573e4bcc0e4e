/*
 * Drives two eight-column trial balances from one form, one over single detail accounts and one
 * over pairs of them. The mode is held in the visibility of btnRize8Col, from which run_level
 * derives the level whose accounts fill the code lists and answer the name lookups. That button
 * therefore has to be shown before the form is, because FormShow loads the lists for the level it
 * finds. Both click handlers end in run, which validates the input and passes the codes, the range
 * and a refill callback to the shared eight_column code.
 */
#include "reports/TMoin8_Unit.h"

#include "reports/BalanceTexts.h"
#include "reports/EightColumn.h"
#include "reports/LedgerFamily.h"
#include "reports/ReportFamilyTexts.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

TfrmTMoein8::TfrmTMoein8(Program& prog)
    : forms::Form(prog.services, "frmTMoein8")
    , RangePanel(*this, { .pnlS = "pnlSNo", .pnlD = "pnlDate", .states = "pnlStates", .lblSF = "Label3",
                          .lblSU = "Label4", .lblDF = "Label5", .lblDU = "Label6" })
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    // The heading and the exit come first, Escape's button after the tabs, the run button
    // before the states.
    report_filter::tab_order_from(0, { &Label7, &btnExit });
    report_filter::tab_order_from(TabControl1.tab_order() + 1, { &btnClose });
    report_filter::tab_order_from(pnlD.tab_order() + 1, { &btnShow });
    eight_column::created(*this);
    Label7.set_caption(report_texts::kMoein8Label);
    chkAll.set_caption(report_texts::kAllKols);
    Label2.set_caption(report_texts::kDTFromTafsil);
    Label8.set_caption(report_texts::kDTToTafsil);
    btnShow.set_caption(report_texts::kShow);
    btnRize8Col.set_caption(report_texts::kShow);
    // Hidden means single-account mode, so the form starts at level 1 unless whoever opens it
    // shows this button first.
    btnRize8Col.set_visible(false);
    btnExit.set_caption(report_texts::kExit);
    btnExit.set_cancel(true);
    btnClose.set_caption(report_texts::kClose);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmTMoein8::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnRize8Col.on_click = [this] { btnRize8ColClick(); };
    btnExit.on_click = [this] { close(); };
    btnClose.on_click = [] {};
    // Visibility is tested when the callback runs, not when it is wired, so this one wiring from
    // the constructor serves both modes.
    eight_column::wire_range(*this, [this] { (btnRize8Col.visible() ? btnRize8Col : btnShow).click(); });
    // A code is looked up among the accounts of the level the range bounds.
    auto name_of = [this](const std::string& code) -> std::optional<std::string> {
        adoqTemp.close();
        adoqTemp.sql().clear();
        adoqTemp.sql().add("select \"TName\" from \"Tafsil\" where \"T#\" = :t and \"tl\" = :tl");
        adoqTemp.param("t") = db::to_int64(db::Value(code));
        adoqTemp.param("tl") = std::int64_t { run_level() };
        adoqTemp.open();
        // Returning nullopt keeps a code without a row distinct from an account whose stored name
        // is empty.
        if (adoqTemp.is_empty())
            return std::nullopt;
        return adoqTemp.field(0).as_string();
    };
    eight_column::wire_bound(cmbTnoF, cmbTnameF, name_of, [this] { ledger_family::focus_selected(cmbTnoU); });
    eight_column::wire_bound(cmbTnoU, cmbTnameU, name_of, [this] { eight_column::focus_range(range()); });
}

// Worked out from the button on each call instead of being stored, so the lookup and the lists
// cannot hold on to the level of an earlier showing.
int TfrmTMoein8::run_level() const
{
    return btnRize8Col.visible() ? 2 : 1;
}

std::string TfrmTMoein8::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

// The voucher range, the states and the detail boxes as a fresh showing has them: the
// lists hold the accounts of the level run, code 0 included when it has its row.
void TfrmTMoein8::reset_boxes()
{
    eight_column::reset_range(*this, calc_s_number());
    ledger_family::fill_lists(adoqTemp,
                              "select \"T#\", \"TName\" from \"Tafsil\" where \"tl\" = :tl order by \"T#\"",
                              { { "tl", std::int64_t { run_level() } } }, { &cmbTnoF, &cmbTnoU },
                              { &cmbTnameF, &cmbTnameU });
    // The texts are cleared after the lists are filled, so the boxes start empty whatever text the
    // filling leaves in them.
    ledger_family::clear_texts({ &cmbTnoF, &cmbTnameF, &cmbTnoU, &cmbTnameU });
}

void TfrmTMoein8::FormShow()
{
    reset_boxes();
}

void TfrmTMoein8::FormClose(forms::CloseAction&)
{
    // Puts the form back to level 1 on closing; a caller that wants the pairs has to show the
    // button again each time.
    btnRize8Col.set_visible(false);
}

// The flag pairs selects the warning, the grouping level and the report name together: true gives
// DetailPair with JfD8, false gives Detail with TfD8. A failed check returns before any report
// work starts.
void TfrmTMoein8::run(forms::Button& button, bool pairs)
{
    // Unlike the general window, both detail codes are asked for with all accounts ticked too.
    constexpr bool codes_optional = false;
    if (!eight_column::checks_pass(*this, range(), codes_optional, cmbTnoF, cmbTnoU,
                                   pairs ? report_texts::kLedgerChooseRiz : report_texts::kLedgerChooseTafsil))
        return;
    eight_column::run(prog, button, pairs ? eight_column::Level::DetailPair : eight_column::Level::Detail,
                      { chkAll.checked(), cmbTnoF.text(), cmbTnoU.text() }, range(), pairs ? "JfD8" : "TfD8", "date",
                      [this] { reset_boxes(); });
}

void TfrmTMoein8::btnShowClick()
{
    run(btnShow, false);
}

void TfrmTMoein8::btnRize8ColClick()
{
    run(btnRize8Col, true);
}

void TfrmTMoein8::lay_out()
{
    set_arrangement(eight_column::arrangement(
        *this, { Label7, chkAll, pnlK, Label2, cmbTnoF, cmbTnameF, Label8, cmbTnoU,
          cmbTnameU, btnShow, btnRize8Col, btnClose, btnExit }));
}
