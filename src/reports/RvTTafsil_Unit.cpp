#include "reports/RvTTafsil_Unit.h"

#include "session/Program.h"

TfrmRvTTafsil::TfrmRvTTafsil(Program& prog)
    : forms::Form(prog.services, "frmRvTTafsil")
    , prog(prog)
{
}
