#include "accounts/MoeinGrid_Unit.h"

#include "session/Program.h"

TfrmMoeinGrid::TfrmMoeinGrid(Program& prog)
    : forms::Form(prog.services, "frmMoeinGrid")
    , prog(prog)
{
}
