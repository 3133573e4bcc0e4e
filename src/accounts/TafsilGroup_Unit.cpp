#include "accounts/TafsilGroup_Unit.h"

#include "session/Program.h"

TfrmTafsilGroup::TfrmTafsilGroup(Program& prog)
    : forms::Form(prog.services, "frmTafsilGroup")
    , prog(prog)
{
}
