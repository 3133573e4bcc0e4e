#include "accounts/Company_Unit.h"

#include "session/Program.h"

TfrmCompany::TfrmCompany(Program& prog)
    : forms::Form(prog.services, "frmCompany")
    , prog(prog)
{
}
