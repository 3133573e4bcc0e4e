#include "session/ChangePass_Unit.h"

#include "session/Program.h"

TfrmChangePass::TfrmChangePass(Program& prog)
    : forms::Form(prog.services, "frmChangePass")
    , prog(prog)
{
}
