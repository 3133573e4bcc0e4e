#include "treasury/AlarmExpired_Unit.h"

#include "session/Program.h"

TfrmAlarmExpired::TfrmAlarmExpired(Program& prog)
    : forms::Form(prog.services, "frmAlarmExpired")
    , prog(prog)
{
}
