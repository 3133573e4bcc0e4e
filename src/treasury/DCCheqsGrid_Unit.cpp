#include "treasury/DCCheqsGrid_Unit.h"

#include "session/Program.h"

TfrmDCCheqsGrid::TfrmDCCheqsGrid(Program& prog)
    : forms::Form(prog.services, "frmDCCheqsGrid")
    , prog(prog)
{
}
