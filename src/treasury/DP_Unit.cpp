#include "treasury/DP_Unit.h"

#include "program/Program.h"

TfrmDP::TfrmDP(Program& prog)
    : forms::Form(prog.services, "frmDP")
    , prog(prog)
{
}
