#include "treasury/AlarmExpired_Unit.h"

#include "program/Program.h"

TfrmAlarmExpired::TfrmAlarmExpired(Program& prog)
    : forms::Form(prog.services, "frmAlarmExpired")
    , prog(prog)
{
    lay_out();
}

void TfrmAlarmExpired::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::row({ chkShow, txtN_Day, A::stretch() }) }));
}
