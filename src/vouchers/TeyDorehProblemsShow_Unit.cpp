#include "vouchers/TeyDorehProblemsShow_Unit.h"

#include "session/Program.h"

TfrmTeyDorehProblemsShow::TfrmTeyDorehProblemsShow(Program& prog)
    : forms::Form(prog.services, "frmTeyDorehProblemsShow")
    , prog(prog)
{
}
