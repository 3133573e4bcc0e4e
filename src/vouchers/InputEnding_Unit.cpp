#include "vouchers/InputEnding_Unit.h"

#include "session/Program.h"

TfrmInputEnding::TfrmInputEnding(Program& prog)
    : forms::Form(prog.services, "frmInputEnding")
    , prog(prog)
{
}
