#include "reports/TAmaliyat_Unit.h"

#include "session/Program.h"

TfrmTAmaliyat::TfrmTAmaliyat(Program& prog)
    : forms::Form(prog.services, "frmTAmaliyat")
    , prog(prog)
{
}
