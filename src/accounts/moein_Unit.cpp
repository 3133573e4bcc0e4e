#include "accounts/moein_Unit.h"

#include "session/Program.h"

TfrmMoein::TfrmMoein(Program& prog)
    : forms::Form(prog.services, "frmMoein")
    , prog(prog)
{
}
