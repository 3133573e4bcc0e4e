#include "accounts/Cust_Unit.h"

#include "session/Program.h"

TfrmCust::TfrmCust(Program& prog)
    : forms::Form(prog.services, "frmCust")
    , prog(prog)
{
}
