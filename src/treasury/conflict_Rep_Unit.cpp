#include "treasury/conflict_Rep_Unit.h"

#include "program/Program.h"

TfrmConflictRep::TfrmConflictRep(Program& prog)
    : forms::Form(prog.services, "frmConflictRep")
    , prog(prog)
{
}
