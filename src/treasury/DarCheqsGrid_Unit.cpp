#include "treasury/DarCheqsGrid_Unit.h"

#include "session/Program.h"

TfrmDarCheqsGrid::TfrmDarCheqsGrid(Program& prog)
    : forms::Form(prog.services, "frmDarCheqsGrid")
    , prog(prog)
{
}
