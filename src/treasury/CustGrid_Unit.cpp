#include "treasury/CustGrid_Unit.h"

#include "program/Program.h"

TfrmCustGrid::TfrmCustGrid(Program& prog)
    : forms::Form(prog.services, "frmCustGrid")
    , prog(prog)
{
}
