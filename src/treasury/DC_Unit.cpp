#include "treasury/DC_Unit.h"

#include "session/Program.h"

TfrmDC::TfrmDC(Program& prog)
    : forms::Form(prog.services, "frmDC")
    , prog(prog)
{
}
