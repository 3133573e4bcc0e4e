#include "reports/DaftMoein_Unit.h"

#include "session/Program.h"

TfrmDaftMoein::TfrmDaftMoein(Program& prog)
    : forms::Form(prog.services, "frmDaftMoein")
    , prog(prog)
{
}
