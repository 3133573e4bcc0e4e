#include "reports/TarazAmaliyat_Unit.h"

#include "session/Program.h"

TfrmRuzname::TfrmRuzname(Program& prog)
    : forms::Form(prog.services, "frmRuzname")
    , prog(prog)
{
}
