#include "accounts/MoeinGrid2_Unit.h"

#include "session/Program.h"

TfrmMoeinGrid2::TfrmMoeinGrid2(Program& prog)
    : forms::Form(prog.services, "frmMoeinGrid2")
    , prog(prog)
{
}
