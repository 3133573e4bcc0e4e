#include "reports/TarazEntekhabi_Unit.h"

#include "program/Program.h"

TfrmTarazEntekhabi::TfrmTarazEntekhabi(Program& prog)
    : forms::Form(prog.services, "frmTarazEntekhabi")
    , prog(prog)
{
}
