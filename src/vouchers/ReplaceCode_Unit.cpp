#include "vouchers/ReplaceCode_Unit.h"

#include "session/Program.h"

TfrmReplaceCode::TfrmReplaceCode(Program& prog)
    : forms::Form(prog.services, "frmReplaceCode")
    , prog(prog)
{
}
