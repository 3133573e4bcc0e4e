#include "reports/TMoin8_Unit.h"

#include "session/Program.h"

TfrmTMoein8::TfrmTMoein8(Program& prog)
    : forms::Form(prog.services, "frmTMoein8")
    , prog(prog)
{
}
