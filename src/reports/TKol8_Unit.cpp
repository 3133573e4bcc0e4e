/*
 * Collects a range of general accounts, or all of them, with an order or date range, and runs the
 * eight-column balance at one of two levels. Which of the two run buttons is visible decides the
 * level, and both lead through run, which checks the input and hands it to eight_column. FormShow
 * resets the boxes on each showing, and FormClose returns the form to the general level.
 */
#include "reports/TKol8_Unit.h"

#include "reports/BalanceTexts.h"
#include "reports/EightColumn.h"
#include "reports/LedgerFamily.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

TfrmTkol8::TfrmTkol8(Program& prog)
    : forms::Form(prog.services, "frmTkol8")
    , RangePanel(*this, { .pnlS = "pnlSNo", .pnlD = "pnlDate", .states = "pnlStates", .lblSF = "Label3",
                          .lblSU = "Label4", .lblDF = "Label5", .lblDU = "Label6" })
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    // Escape's button comes after the tabs, the run button before the states.
    report_filter::tab_order_from(TabControl1.tab_order() + 1, { &btnClose });
    report_filter::tab_order_from(pnlD.tab_order() + 1, { &btnShow });
    eight_column::created(*this);
    Label7.set_caption(report_texts::kKol8Label);
    chkAll.set_caption(report_texts::kAllKols);
    Label1.set_caption(report_texts::kFromKol8);
    Label2.set_caption(report_texts::kToKol8);
    btnShow.set_caption(report_texts::kShow);
    btnMoeinShow.set_caption(report_texts::kShow);
    // This button's visibility is the level switch. For a subsidiary run it has to be made visible
    // before the form is shown, since FormShow hides btnShow according to it.
    btnMoeinShow.set_visible(false);
    btnExit.set_caption(report_texts::kExit);
    btnExit.set_cancel(true);
    btnClose.set_caption(report_texts::kClose);
    set_popup_menu(&prog.frmOR.PopupMenu1);
    lay_out();
    wire_events();
}

void TfrmTkol8::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnMoeinShow.on_click = [this] { btnMoeinShowClick(); };
    btnExit.on_click = [this] { close(); };
    btnClose.on_click = [] {};
    chkAll.on_click = [this] { chkAllClick(); };
    chkAll.on_key_press = [this](forms::KeyPressEvent& e) {
        // A key press that was already consumed does not move the focus.
        if (!e.cleared())
            eight_column::focus_range(range());
    };
    // The visible button is looked up when the callback runs, not when it is wired, so it follows
    // the current level.
    eight_column::wire_range(*this, [this] { (btnMoeinShow.visible() ? btnMoeinShow : btnShow).click(); });
    auto name_of = [this](const std::string& code) { return report_filter::kol_name(adoqTemp, code); };
    // The callbacks chain the focus: the first account leads to the second, and the second to the
    // order or date range.
    eight_column::wire_bound(cmbKnoF, cmbKnameF, name_of, [this] { ledger_family::focus_selected(cmbKnoU); });
    eight_column::wire_bound(cmbKnoU, cmbKnameU, name_of, [this] { eight_column::focus_range(range()); });
}

std::string TfrmTkol8::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

void TfrmTkol8::reset_range()
{
    eight_column::reset_range(*this, calc_s_number());
}

void TfrmTkol8::FormShow()
{
    // The subsidiary run's button lies exactly over the general one: only one is seen.
    btnShow.set_visible(!btnMoeinShow.visible());
    // The box is cleared without its click handler, so the panel that chkAllClick would have
    // switched is enabled by hand on the next line.
    chkAll.set_checked(false, forms::AllowCallback::No);
    pnlK.set_enabled(true);
    // The lists hold the general accounts, code and name at the same index, so either can
    // be picked.
    report_filter::init_Kcombos(adoqTemp, cmbKnoF, cmbKnameF);
    report_filter::init_Kcombos(adoqTemp, cmbKnoU, cmbKnameU);
    reset_range();
    // Comes after the panel is enabled, as the box sits inside it.
    set_active_control(&cmbKnoF);
}

void TfrmTkol8::FormClose(forms::CloseAction&)
{
    // Undoes a subsidiary showing; otherwise the next plain showing would still run at that level.
    btnMoeinShow.set_visible(false);
    btnShow.set_visible(true);
}

void TfrmTkol8::chkAllClick()
{
    // The account boxes are of no use while all accounts are chosen. Clearing the box gives them
    // back and moves the focus to the first, if it can take it.
    pnlK.set_enabled(!chkAll.checked());
    if (!chkAll.checked() && cmbKnoF.can_focus())
        cmbKnoF.set_focus();
}

bool TfrmTkol8::checks_pass()
{
    return eight_column::checks_pass(*this, range(), chkAll.checked(), cmbKnoF, cmbKnoU,
                                     report_texts::kLedgerChooseKol);
}

void TfrmTkol8::run(forms::Button& button, bool subsidiary)
{
    if (!checks_pass())
        return;
    // The level selects the layout, Moin8 or Kol8, and also the spelling of the date argument,
    // which differs in its first letter between the two. reset_range goes along as a callback.
    eight_column::run(prog, button, subsidiary ? eight_column::Level::Subsidiary : eight_column::Level::General,
                      { chkAll.checked(), cmbKnoF.text(), cmbKnoU.text() }, range(), subsidiary ? "Moin8" : "Kol8",
                      subsidiary ? "date" : "Date", [this] { reset_range(); });
}

void TfrmTkol8::btnShowClick()
{
    run(btnShow, false);
}

void TfrmTkol8::btnMoeinShowClick()
{
    run(btnMoeinShow, true);
}

void TfrmTkol8::lay_out()
{
    set_arrangement(eight_column::arrangement(
        *this, { Label7, chkAll, pnlK, Label1, cmbKnoF, cmbKnameF, Label2, cmbKnoU,
          cmbKnameU, btnShow, btnMoeinShow, btnClose, btnExit }));
}
