#include "vouchers/Gardesh_Unit.h"

#include "session/Program.h"

TfrmGardesh::TfrmGardesh(Program& prog)
    : forms::Form(prog.services, "frmGardesh")
    , prog(prog)
{
}
