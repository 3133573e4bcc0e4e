#include "accounts/TgRelatedMoeins_Unit.h"

#include "session/Program.h"

TfrmTgRelatedMoeins::TfrmTgRelatedMoeins(Program& prog)
    : forms::Form(prog.services, "frmTgRelatedMoeins")
    , prog(prog)
{
}
