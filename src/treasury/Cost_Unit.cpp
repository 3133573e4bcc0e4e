#include "treasury/Cost_Unit.h"

#include "session/Program.h"

TfrmCost::TfrmCost(Program& prog)
    : forms::Form(prog.services, "frmCost")
    , prog(prog)
{
}
