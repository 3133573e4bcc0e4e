#include "vouchers/Filtered_Unit.h"

#include "session/Program.h"

TfrmFiltered::TfrmFiltered(Program& prog)
    : forms::Form(prog.services, "frmFiltered")
    , prog(prog)
{
}
