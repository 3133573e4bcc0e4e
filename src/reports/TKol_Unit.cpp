#include "reports/TKol_Unit.h"

#include "session/Program.h"

TfrmTKol::TfrmTKol(Program& prog)
    : forms::Form(prog.services, "frmTKol")
    , prog(prog)
{
}
