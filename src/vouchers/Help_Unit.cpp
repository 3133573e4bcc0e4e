#include "vouchers/Help_Unit.h"

#include "session/Program.h"

TfrmHelp::TfrmHelp(Program& prog)
    : forms::Form(prog.services, "frmHelp")
    , prog(prog)
{
}
