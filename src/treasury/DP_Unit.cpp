#include "treasury/DP_Unit.h"

#include "session/Program.h"

TfrmDP::TfrmDP(Program& prog)
    : forms::Form(prog.services, "frmDP")
    , prog(prog)
{
}
