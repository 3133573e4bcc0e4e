#include "session/CurrentYear_Unit.h"

#include "session/Program.h"

TfrmCurrentYear::TfrmCurrentYear(Program& prog)
    : forms::Form(prog.services, "frmCurrentYear")
    , prog(prog)
{
}
