#include "accounts/Riztafsil_Unit.h"

#include "session/Program.h"

TfrmRiztafsil::TfrmRiztafsil(Program& prog)
    : forms::Form(prog.services, "frmRiztafsil")
    , prog(prog)
{
}
