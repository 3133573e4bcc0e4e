#include "session/AutoUpdate_Unit.h"

#include "session/Program.h"

TfrmAutoUpdate::TfrmAutoUpdate(Program& prog)
    : forms::Form(prog.services, "frmAutoUpdate")
    , prog(prog)
{
}
