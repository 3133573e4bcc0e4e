#include "vouchers/MergSanad_Unit.h"

#include "session/Program.h"

TfrmMergSanad::TfrmMergSanad(Program& prog)
    : forms::Form(prog.services, "frmMergSanad")
    , prog(prog)
{
}
