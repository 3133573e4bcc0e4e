#include "vouchers/Search_Unit.h"

#include "session/Program.h"

TfrmSearch::TfrmSearch(Program& prog)
    : forms::Form(prog.services, "frmSearch")
    , prog(prog)
{
}
