#include "vouchers/Peygiri_Unit.h"

#include "session/Program.h"

TfrmPeygiri::TfrmPeygiri(Program& prog)
    : forms::Form(prog.services, "frmPeygiri")
    , prog(prog)
{
}
