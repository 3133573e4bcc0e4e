#include "accounts/TgrelatedTafsils_Unit.h"

#include "session/Program.h"

TfrmTgrelatedTafsils::TfrmTgrelatedTafsils(Program& prog)
    : forms::Form(prog.services, "frmTgrelatedTafsils")
    , prog(prog)
{
}
