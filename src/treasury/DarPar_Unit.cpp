#include "treasury/DarPar_Unit.h"

#include "session/Program.h"

TfrmDarPar::TfrmDarPar(Program& prog)
    : forms::Form(prog.services, "frmDarPar")
    , prog(prog)
{
}
