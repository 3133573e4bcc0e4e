#include "accounts/PB_View_Unit.h"

#include "session/Program.h"

TfrmPB_View::TfrmPB_View(Program& prog)
    : forms::Form(prog.services, "frmPB_View")
    , prog(prog)
{
}
