#include "vouchers/TeydorehProblems_Unit.h"

#include "session/Program.h"

TfrmTeydorehProblems::TfrmTeydorehProblems(Program& prog)
    : forms::Form(prog.services, "frmTeydorehProblems")
    , prog(prog)
{
}
