#include "treasury/ExpiredCheqs_Unit.h"

#include "program/Program.h"

TfrmExpiredCheqs::TfrmExpiredCheqs(Program& prog)
    : forms::Form(prog.services, "frmExpiredCheqs")
    , prog(prog)
{
}
