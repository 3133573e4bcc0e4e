#include "vouchers/Ending_Unit.h"

#include "session/Program.h"

TfrmEnding::TfrmEnding(Program& prog)
    : forms::Form(prog.services, "frmEnding")
    , prog(prog)
{
}
