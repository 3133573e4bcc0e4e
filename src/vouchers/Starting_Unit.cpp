#include "vouchers/Starting_Unit.h"

#include "session/Program.h"

TfrmStarting::TfrmStarting(Program& prog)
    : forms::Form(prog.services, "frmStarting")
    , prog(prog)
{
}
