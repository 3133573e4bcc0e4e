#include "vouchers/SecondaryShow_Unit.h"

#include "program/Program.h"

TfrmSecondaryShow::TfrmSecondaryShow(Program& prog)
    : forms::Form(prog.services, "frmSecondaryShow")
    , prog(prog)
{
}
