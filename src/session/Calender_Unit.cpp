#include "session/Calender_Unit.h"

#include "session/Program.h"

TfrmCalender::TfrmCalender(Program& prog)
    : forms::Form(prog.services, "frmCalender")
    , prog(prog)
{
}
