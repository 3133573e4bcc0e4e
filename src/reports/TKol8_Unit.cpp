#include "reports/TKol8_Unit.h"

#include "session/Program.h"

TfrmTkol8::TfrmTkol8(Program& prog)
    : forms::Form(prog.services, "frmTkol8")
    , prog(prog)
{
}
