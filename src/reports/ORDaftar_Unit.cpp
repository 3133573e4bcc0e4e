#include "reports/ORDaftar_Unit.h"

#include "session/Program.h"

TfrmORDaftar::TfrmORDaftar(Program& prog)
    : forms::Form(prog.services, "frmORDaftar")
    , prog(prog)
{
}
