#include "vouchers/DelS_Unit.h"

#include "session/Program.h"

TfrmDelS::TfrmDelS(Program& prog)
    : forms::Form(prog.services, "frmDelS")
    , prog(prog)
{
}
