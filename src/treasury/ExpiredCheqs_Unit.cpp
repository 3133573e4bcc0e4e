#include "treasury/ExpiredCheqs_Unit.h"

#include "session/Program.h"

TfrmExpiredCheqs::TfrmExpiredCheqs(Program& prog)
    : forms::Form(prog.services, "frmExpiredCheqs")
    , prog(prog)
{
}
