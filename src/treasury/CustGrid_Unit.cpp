#include "treasury/CustGrid_Unit.h"

#include "session/Program.h"

TfrmCustGrid::TfrmCustGrid(Program& prog)
    : forms::Form(prog.services, "frmCustGrid")
    , prog(prog)
{
}
