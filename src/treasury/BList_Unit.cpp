#include "treasury/BList_Unit.h"

#include "session/Program.h"

TfrmBList::TfrmBList(Program& prog)
    : forms::Form(prog.services, "frmBList")
    , prog(prog)
{
}
