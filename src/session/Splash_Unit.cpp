#include "session/Splash_Unit.h"

#include "session/Program.h"

TfrmSplash::TfrmSplash(Program& prog)
    : forms::Form(prog.services, "frmSplash")
    , prog(prog)
{
}
