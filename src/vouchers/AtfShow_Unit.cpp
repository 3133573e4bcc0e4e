#include "vouchers/AtfShow_Unit.h"

#include "program/Program.h"

TfrmAtfShow::TfrmAtfShow(Program& prog)
    : forms::Form(prog.services, "frmAtfShow")
    , prog(prog)
{
}
