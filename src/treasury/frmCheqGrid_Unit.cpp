#include "treasury/frmCheqGrid_Unit.h"

#include "program/Program.h"

TfrmCheqGrid::TfrmCheqGrid(Program& prog)
    : forms::Form(prog.services, "frmCheqGrid")
    , prog(prog)
{
}
