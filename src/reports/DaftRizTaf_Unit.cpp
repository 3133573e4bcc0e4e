#include "reports/DaftRizTaf_Unit.h"

#include "session/Program.h"

TfrmDaftRizTaf::TfrmDaftRizTaf(Program& prog)
    : forms::Form(prog.services, "frmDaftRizTaf")
    , prog(prog)
{
}
