#include "reports/UsedCodes_Unit.h"

#include "session/Program.h"

TfrmUsedCodes::TfrmUsedCodes(Program& prog)
    : forms::Form(prog.services, "frmUsedCodes")
    , prog(prog)
{
}
