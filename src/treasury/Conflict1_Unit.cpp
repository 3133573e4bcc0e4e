#include "treasury/Conflict1_Unit.h"

#include "program/Program.h"

TfrmConflict1::TfrmConflict1(Program& prog)
    : forms::Form(prog.services, "frmConflict1")
    , prog(prog)
{
}
