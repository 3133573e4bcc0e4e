#include "vouchers/PeygiriShow_Unit.h"

#include "session/Program.h"

TfrmPeygiriShow::TfrmPeygiriShow(Program& prog)
    : forms::Form(prog.services, "frmPeygiriShow")
    , prog(prog)
{
}
