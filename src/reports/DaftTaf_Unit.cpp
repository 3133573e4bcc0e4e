#include "reports/DaftTaf_Unit.h"

#include "session/Program.h"

TfrmDaftTaf::TfrmDaftTaf(Program& prog)
    : forms::Form(prog.services, "frmDaftTaf")
    , prog(prog)
{
}
