#include "treasury/spar_Unit.h"

#include "program/Program.h"

TfrmSPar::TfrmSPar(Program& prog)
    : forms::Form(prog.services, "frmSPar")
    , prog(prog)
{
}
