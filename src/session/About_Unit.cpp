#include "session/About_Unit.h"

#include "session/Program.h"

TfrmAbout::TfrmAbout(Program& prog)
    : forms::Form(prog.services, "frmAbout")
    , prog(prog)
{
}
