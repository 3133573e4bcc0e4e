#include "reports/OrderReport_Unit.h"

#include "session/Program.h"

TfrmOR::TfrmOR(Program& prog)
    : forms::Form(prog.services, "frmOR")
    , prog(prog)
{
}
