#include "accounts/kol_Unit.h"

#include "session/Program.h"

TfrmKol::TfrmKol(Program& prog)
    : forms::Form(prog.services, "frmKol")
    , prog(prog)
{
}
