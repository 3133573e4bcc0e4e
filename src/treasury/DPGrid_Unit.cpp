#include "treasury/DPGrid_Unit.h"

#include "session/Program.h"

TfrmDPGrid::TfrmDPGrid(Program& prog)
    : forms::Form(prog.services, "frmDPGrid")
    , prog(prog)
{
}
