#include "reports/TafsilMos_Unit.h"

#include "session/Program.h"

TfrmTafMos::TfrmTafMos(Program& prog)
    : forms::Form(prog.services, "frmTafMos")
    , prog(prog)
{
}
