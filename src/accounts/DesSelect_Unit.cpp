#include "accounts/DesSelect_Unit.h"

#include "session/Program.h"

TfrmDesSelect::TfrmDesSelect(Program& prog)
    : forms::Form(prog.services, "frmDesSelect")
    , prog(prog)
{
}
