#include "vouchers/Sanad_Unit.h"

#include "session/Program.h"

TfrmSanad::TfrmSanad(Program& prog)
    : forms::Form(prog.services, "frmSanad")
    , prog(prog)
{
    wire_events();
}

void TfrmSanad::wire_events()
{
    on_create = [this] { FormCreate(); };
}

void TfrmSanad::FormCreate()
{
    // Until the main window is shown after login, the usual cheque accounts apply.
    prog.frmMain.strDaryaftaniCode = "1113";
    prog.frmMain.strPardakhtaniCode = "2111";
}

void TfrmSanad::Build_editmask()
{
    // The date box comes with voucher entry.
}
