#include "vouchers/SStatus_Unit.h"

#include "program/Program.h"

TfrmSStatus::TfrmSStatus(Program& prog)
    : forms::Form(prog.services, "frmSStatus")
    , prog(prog)
{
}
