#include "reports/RvTKol_Unit.h"

#include "session/Program.h"

TfrmRvTKol::TfrmRvTKol(Program& prog)
    : forms::Form(prog.services, "frmRvTKol")
    , prog(prog)
{
}
