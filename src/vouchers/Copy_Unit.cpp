#include "vouchers/Copy_Unit.h"

#include "session/Program.h"

TfrmCopy::TfrmCopy(Program& prog)
    : forms::Form(prog.services, "frmCopy")
    , prog(prog)
{
}
