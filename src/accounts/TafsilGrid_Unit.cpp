#include "accounts/TafsilGrid_Unit.h"

#include "session/Program.h"

TfrmTafsilGrid::TfrmTafsilGrid(Program& prog)
    : forms::Form(prog.services, "frmTafsilGrid")
    , prog(prog)
{
}
