#include "vouchers/Fixer_Unit.h"

#include "session/Program.h"

TfrmFixer::TfrmFixer(Program& prog)
    : forms::Form(prog.services, "frmFixer")
    , prog(prog)
{
}
