#include "session/About_Unit.h"

#include "session/Program.h"

TfrmAbout::TfrmAbout(Program& prog)
    : forms::Form(prog.services, "frmAbout")
    , prog(prog)
{
    lblVersion1.set_caption("6");
    lblVersion2.set_caption("0");
    lblVersion3.set_caption("7");
    btnOk.set_modal_result(ui::ModalResult::Ok);
    btnOk.set_cancel(true);
    wire_events();
}

void TfrmAbout::wire_events()
{
    on_create = [this] { FormCreate(); };
}

void TfrmAbout::FormCreate()
{
    prog.frmMain.CreateTrayIcon(lblVersion1.caption() + "." + lblVersion2.caption() + "." + lblVersion3.caption());
}
