/*
 * Shows any report in one shared viewer window and lets the user drill from it to more detailed
 * balances and ledgers. A caller usually fills adoqTemp and then calls run_report, which loads the
 * layout, binds the rows, sets the parameters and shows the window. The drill buttons do not run a
 * report themselves: they put another window into the right state and show it, and that window
 * comes back through run_report. The drill buttons stay hidden unless a run asks for them, and
 * closing hides them again.
 */
#include "reports/report_Unit.h"

#include "platform/os/paths.h"
#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/DaftRizTaf_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

namespace {

const char* const kExitCaption = "خروج";

}  // namespace

TfrmReport::TfrmReport(Program& prog)
    : forms::Form(prog.services, "frmReport")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_window_state(forms::WindowState::Maximized);
    btnMoeinTaraz.set_caption(report_texts::kDrillMoeinTaraz);
    btnTafsilTaraz.set_caption(report_texts::kDrillTafsilTaraz);
    btnRizTafsilTaraz.set_caption(report_texts::kDrillRizTafsilTaraz);
    btnMoeinDaftar.set_caption(report_texts::kDrillMoeinDaftar);
    btnTafsilDaftar.set_caption(report_texts::kDrillTafsilDaftar);
    btnRizTafsilDaftar.set_caption(report_texts::kDrillRizTafsilDaftar);
    btnViewSanad.set_caption(report_texts::kViewSanadCaption);
    for (auto* b : drill_buttons())
        b->set_visible(false);
    btnExit.set_caption(kExitCaption);
    btnExit.set_cancel(true);
    ActionList1.set_auto_popup(false);
    Action1.set_shortcut("Ctrl+P");
    set_popup_menu(&ActionList1);
    lay_out();
    wire_events();
}

void TfrmReport::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    on_resize = [this] { FormResize(); };
    btnMoeinTaraz.on_click = [this] { btnMoeinTarazClick(); };
    btnTafsilTaraz.on_click = [this] { btnTafsilTarazClick(); };
    btnRizTafsilTaraz.on_click = [this] { btnRizTafsilTarazClick(); };
    btnMoeinDaftar.on_click = [this] { btnMoeinDaftarClick(); };
    btnTafsilDaftar.on_click = [this] { btnTafsilDaftarClick(); };
    btnRizTafsilDaftar.on_click = [this] { btnRizTafsilDaftarClick(); };
    btnViewSanad.on_click = [this] { btnViewSanadClick(); };
    Action1.on_click = [this] { Action1Execute(); };
    btnExit.on_click = [this] { btnExitClick(); };
}

// Leaves out btnViewSanad, so that button is not hidden and shown with the others.
std::vector<forms::Button*> TfrmReport::drill_buttons()
{
    return { &btnMoeinTaraz, &btnTafsilTaraz, &btnRizTafsilTaraz, &btnMoeinDaftar, &btnTafsilDaftar, &btnRizTafsilDaftar };
}

// For the file TafD the path is Zoda_vusk/Reports/TafD.rpt, resolved against the drive from the
// login window.
std::filesystem::path TfrmReport::report_path(const std::string& file) const
{
    return os::resolve_path(prog.frmPass.strDrive, "Zoda_vusk/Reports/" + file + ".rpt");
}

// The order matters: the rows and parameters are in place before the viewer draws, and before_show
// runs when the report is loaded but the window not yet shown by this call.
void TfrmReport::run_report(const Run& run)
{
    db::Query& query = run.query ? *run.query : adoqTemp;
    // This only turns the buttons on. Hiding them is left to FormClose.
    if (run.drill_buttons)
        for (auto* b : drill_buttons())
            b->set_visible(true);
    IRep = Application.OpenReport(report_path(run.file), 1);
    IRep->SetDataSource(query.shared_recordset(), 3, 1);
    // Drops any rows saved inside the layout file, so the report reads the recordset bound above.
    IRep->DiscardSavedData();
    for (const auto& [name, value] : run.params)
        IRep->GetItemByName(name, "").AddCurrentValue(value);
    // The viewer gets a plain pointer, so IRep has to stay a member that outlives this call.
    Viewer.set_report_source(IRep.get());
    Viewer.ViewReport();
    Viewer.Refresh();
    if (run.before_show)
        run.before_show();
    if (!run.modal) {
        show();
        return;
    }
    // A host on show cannot be made modal: it closes first and comes back modal.
    if (visible()) {
        // close() runs FormClose, which hides the drill buttons. One button's state is remembered
        // for the whole row, so that they can be put back before the modal show.
        const bool keep = btnMoeinTaraz.visible();
        close();
        if (keep)
            for (auto* b : drill_buttons())
                b->set_visible(true);
    }
    show_modal();
}

// With a single detail level there is no level-2 balance to drill to. run_report turns the whole
// row on before showing, so the button is hidden again here.
void TfrmReport::FormShow()
{
    if (prog.frmMain.intLevels == 1)
        btnRizTafsilTaraz.set_visible(false);
    FormResize();
}

void TfrmReport::FormClose(forms::CloseAction&)
{
    for (auto* b : drill_buttons())
        b->set_visible(false);
}

// The size comes from the screen, not from this window: a screen of 1024 by 768 gives a viewer of
// 1014 by 708.
void TfrmReport::FormResize()
{
    const auto [width, height] = services().screen_size();
    Viewer.set_width(width - 10);
    Viewer.set_height(height - 60);
}

// Puts the general window into its subsidiary state before showing it: account panel on, and the
// subsidiary run button in place of the general one.
void TfrmReport::btnMoeinTarazClick()
{
    auto& w = prog.frmTKol;
    w.pnlK.set_visible(true);
    w.btnShow.set_visible(false);
    w.btnShowMoein.set_visible(true);
    w.init_Kcombos();
    w.set_caption(report_texts::kCaptionMoeinTaraz);
    w.btnBackToTKol.set_visible(true);
    w.show();
}

// Opens the detail window at level 1. It does not touch pnlT or btnShowTafsil, but relies on the
// hidden state that the constructor and FormClose leave.
void TfrmReport::btnTafsilTarazClick()
{
    if (prog.frmTKol.visible())
        prog.frmTKol.close();
    auto& w = prog.frmTTafsil;
    w.set_caption(report_texts::kCaptionTafsilTaraz);
    w.btnBackToMoein.set_visible(true);
    w.btnBackToTafsil.set_visible(false);
    w.show();
}

// Opens the same window at level 2. The panel and the run button must be visible together, because
// the detail window reads its level from both, and its back buttons check btnShowTafsil.
void TfrmReport::btnRizTafsilTarazClick()
{
    auto& w = prog.frmTTafsil;
    w.btnShowTafsil.set_visible(true);
    w.set_caption(report_texts::kCaptionRizTafsilTaraz);
    w.btnBackToMoein.set_visible(false);
    w.btnBackToTafsil.set_visible(true);
    w.pnlT.set_visible(true);
    w.show();
}

void TfrmReport::btnMoeinDaftarClick()
{
    prog.frmDaftMoein.set_caption(report_texts::kCaptionMoeinDaftar);
    prog.frmDaftMoein.show();
}

void TfrmReport::btnTafsilDaftarClick()
{
    prog.frmDaftTaf.set_caption(report_texts::kCaptionTafsilDaftar);
    // The level is set before the window is shown: "1" here, "2" for the sub-detail ledger below.
    prog.frmDaftTaf.strTafLevel = "1";
    prog.frmDaftTaf.show();
}

void TfrmReport::btnRizTafsilDaftarClick()
{
    prog.frmDaftRizTaf.set_caption(report_texts::kCaptionRizTafsilDaftar);
    prog.frmDaftRizTaf.strTafLevel = "2";
    prog.frmDaftRizTaf.show();
}

void TfrmReport::btnViewSanadClick()
{
    // Opening a voucher from a report never interrupts with an error box.
    forms::swallow_errors([&] {
        // Only a user who may issue vouchers reaches voucher entry from here.
        if (!prog.frmMain.N6.visible())
            return;
        const auto answer = services().input_box(report_texts::kAskSanadCaption, report_texts::kAskSanadPrompt, "");
        if (!answer || answer->empty())
            return;
        prog.frmSanad.show();
        prog.frmSanad.txtSno.set_text(*answer);
    });
}

void TfrmReport::Action1Execute()
{
    Viewer.PrintReport();
}

void TfrmReport::btnExitClick()
{
    close();
}

// The report over the row of drill buttons and the exit button.
void TfrmReport::lay_out()
{
    using A = forms::Arrangement;
    // The stretch keeps the drill buttons together at the start of their panel.
    pnlButtons.set_arrangement(A::row({ btnMoeinTaraz, btnTafsilTaraz, btnRizTafsilTaraz, btnMoeinDaftar,
                                        btnTafsilDaftar, btnRizTafsilDaftar, btnViewSanad, A::stretch() }));
    set_arrangement(A::column({ A::fill(Viewer), A::row({ pnlButtons, A::stretch(), btnExit }) }));
}
