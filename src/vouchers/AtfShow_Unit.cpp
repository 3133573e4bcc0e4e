#include "vouchers/AtfShow_Unit.h"

#include "session/Program.h"

TfrmAtfShow::TfrmAtfShow(Program& prog)
    : forms::Form(prog.services, "frmAtfShow")
    , prog(prog)
{
}
