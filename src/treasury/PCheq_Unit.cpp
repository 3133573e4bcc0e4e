#include "treasury/PCheq_Unit.h"

#include "session/Program.h"

TfrmPCheq::TfrmPCheq(Program& prog)
    : forms::Form(prog.services, "frmPCheq")
    , prog(prog)
{
}
