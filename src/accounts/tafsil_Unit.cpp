#include "accounts/tafsil_Unit.h"

#include "session/Program.h"

TfrmTafsil::TfrmTafsil(Program& prog)
    : forms::Form(prog.services, "frmTafsil")
    , prog(prog)
{
}
