#include "vouchers/DbOptimizer_Unit.h"

#include "session/Program.h"

TfrmDbOptimizer::TfrmDbOptimizer(Program& prog)
    : forms::Form(prog.services, "frmDbOptimizer")
    , prog(prog)
{
}
