#include "reports/RvTRTafsil_Unit.h"

#include "session/Program.h"

TfrmRvTRTafsil::TfrmRvTRTafsil(Program& prog)
    : forms::Form(prog.services, "frmRvTRTafsil")
    , prog(prog)
{
}
