#include "accounts/Unit_Unit.h"

#include "session/Program.h"

TfrmUnit::TfrmUnit(Program& prog)
    : forms::Form(prog.services, "frmUnit")
    , prog(prog)
{
}
