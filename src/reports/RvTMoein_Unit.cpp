#include "reports/RvTMoein_Unit.h"

#include "session/Program.h"

TfrmRvTMoein::TfrmRvTMoein(Program& prog)
    : forms::Form(prog.services, "frmRvTMoein")
    , prog(prog)
{
}
