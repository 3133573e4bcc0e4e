#include "reports/OrderReport_Unit.h"

#include "reports/ReportTexts.h"
#include "session/Program.h"

TfrmOR::TfrmOR(Program& prog)
    : forms::Form(prog.services, "frmOR")
    , prog(prog)
{
    // Only its shortcut acts: a right click opens no menu.
    PopupMenu1.set_auto_popup(false);
    Search1.set_caption(report_texts::kSearch);
    Search1.set_shortcut("F5");
    set_popup_menu(&PopupMenu1);
    chk4Level.set_caption(report_texts::k4Level);
    for (auto* p : { &pnlSanad, &pnlKS, &pnlKM, &pnlT })
        p->set_visible(false);
    lay_out();
    wire_events();
}

void TfrmOR::wire_events()
{
    Search1.on_click = [this] { Search1Click(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
}

void TfrmOR::Search1Click()
{
    prog.frmSearch.show_modal();
}

void TfrmOR::FormClose(forms::CloseAction&)
{
    for (auto* p : { &pnlSanad, &pnlKS, &pnlKM, &pnlT })
        p->set_visible(false);
}

// The four panels stand on the same spot: the opener shows one of them.
void TfrmOR::lay_out()
{
    using A = forms::Arrangement;
    pnlSanad.set_arrangement(A::row({ txtuS, chk4Level, A::stretch() }));
    pnlKS.set_arrangement(A::row({ cmbMonth, A::stretch() }));
    set_arrangement(A::column({ pnlSanad, pnlKS, pnlKM, pnlT }));
}
