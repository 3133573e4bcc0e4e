#include "treasury/DPGrid_Unit.h"

#include "program/Program.h"

TfrmDPGrid::TfrmDPGrid(Program& prog)
    : forms::Form(prog.services, "frmDPGrid")
    , prog(prog)
{
}
