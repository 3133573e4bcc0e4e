#include "accounts/PB_Persons_Unit.h"

#include "session/Program.h"

TfrmPB_Persons::TfrmPB_Persons(Program& prog)
    : forms::Form(prog.services, "frmPB_Persons")
    , prog(prog)
{
}
