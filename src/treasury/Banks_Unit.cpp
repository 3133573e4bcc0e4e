#include "treasury/Banks_Unit.h"

#include "session/Program.h"

TfrmBanks::TfrmBanks(Program& prog)
    : forms::Form(prog.services, "frmBanks")
    , adoqTempTirbel(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
}
