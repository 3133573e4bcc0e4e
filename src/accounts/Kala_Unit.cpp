#include "accounts/Kala_Unit.h"

#include "session/Program.h"

TfrmKala::TfrmKala(Program& prog)
    : forms::Form(prog.services, "frmKala")
    , prog(prog)
{
}
