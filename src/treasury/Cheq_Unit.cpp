#include "treasury/Cheq_Unit.h"

#include "session/Program.h"

TfrmCheq::TfrmCheq(Program& prog)
    : forms::Form(prog.services, "frmCheq")
    , prog(prog)
{
}
