#include "accounts/PB_Main_Unit.h"

#include "session/Program.h"

TfrmPB_Main::TfrmPB_Main(Program& prog)
    : forms::Form(prog.services, "frmPB_Main")
    , prog(prog)
{
}
