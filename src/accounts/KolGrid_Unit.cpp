#include "accounts/KolGrid_Unit.h"

#include "session/Program.h"

TfrmKolGrid::TfrmKolGrid(Program& prog)
    : forms::Form(prog.services, "frmKolGrid")
    , prog(prog)
{
}
