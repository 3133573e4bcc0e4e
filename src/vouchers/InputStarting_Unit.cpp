#include "vouchers/InputStarting_Unit.h"

#include "session/Program.h"

TfrmInputStarting::TfrmInputStarting(Program& prog)
    : forms::Form(prog.services, "frmInputStarting")
    , prog(prog)
{
}
