#include "vouchers/ChangeSno_Unit.h"

#include "session/Program.h"

TfrmChangeSno::TfrmChangeSno(Program& prog)
    : forms::Form(prog.services, "frmChangeSno")
    , prog(prog)
{
}
