#include "reports/TarazTafsil_Unit.h"

#include "session/Program.h"

TfrmTTafsil::TfrmTTafsil(Program& prog)
    : forms::Form(prog.services, "frmTTafsil")
    , prog(prog)
{
}
