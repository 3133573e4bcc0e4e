#include "session/Password_Unit.h"

#include "session/Program.h"

TfrmPassword::TfrmPassword(Program& prog)
    : forms::Form(prog.services, "frmPassword")
    , prog(prog)
{
}
