#include "session/WorkPlace_Unit.h"

#include "session/Program.h"

TfrmWorkPlace::TfrmWorkPlace(Program& prog)
    : forms::Form(prog.services, "frmWorkPlace")
    , prog(prog)
{
}
