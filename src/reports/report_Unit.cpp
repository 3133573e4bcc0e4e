#include "reports/report_Unit.h"

#include "session/Program.h"

TfrmReport::TfrmReport(Program& prog)
    : forms::Form(prog.services, "frmReport")
    , prog(prog)
{
}
