#include "vouchers/Filter_Unit.h"

#include "session/Program.h"

TfrmFilter::TfrmFilter(Program& prog)
    : forms::Form(prog.services, "frmFilter")
    , prog(prog)
{
}
