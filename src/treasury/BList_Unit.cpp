#include "treasury/BList_Unit.h"

#include "program/Program.h"

TfrmBList::TfrmBList(Program& prog)
    : forms::Form(prog.services, "frmBList")
    , prog(prog)
{
}
