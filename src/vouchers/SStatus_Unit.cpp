#include "vouchers/SStatus_Unit.h"

#include "session/Program.h"

TfrmSStatus::TfrmSStatus(Program& prog)
    : forms::Form(prog.services, "frmSStatus")
    , prog(prog)
{
}
