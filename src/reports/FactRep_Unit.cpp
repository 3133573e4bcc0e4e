#include "reports/FactRep_Unit.h"

#include "session/Program.h"

TfrmFactRep::TfrmFactRep(Program& prog)
    : forms::Form(prog.services, "frmFactRep")
    , prog(prog)
{
}
