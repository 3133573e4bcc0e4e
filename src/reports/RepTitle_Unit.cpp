#include "reports/RepTitle_Unit.h"

#include "session/Program.h"

TfrmRepTitle::TfrmRepTitle(Program& prog)
    : forms::Form(prog.services, "frmRepTitle")
    , prog(prog)
{
}
