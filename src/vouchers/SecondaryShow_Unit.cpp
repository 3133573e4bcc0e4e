#include "vouchers/SecondaryShow_Unit.h"

#include "session/Program.h"

TfrmSecondaryShow::TfrmSecondaryShow(Program& prog)
    : forms::Form(prog.services, "frmSecondaryShow")
    , prog(prog)
{
}
