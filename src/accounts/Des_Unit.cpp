#include "accounts/Des_Unit.h"

#include "session/Program.h"

TfrmDes::TfrmDes(Program& prog)
    : forms::Form(prog.services, "frmDes")
    , prog(prog)
{
}
