#include "treasury/PCheqGrid_Unit.h"

#include "program/Program.h"

TfrmPCheqGrid::TfrmPCheqGrid(Program& prog)
    : forms::Form(prog.services, "frmPCheqGrid")
    , prog(prog)
{
}
