#include "treasury/BankGridVagozar_Unit.h"

#include "session/Program.h"

TfrmBankGridVagozar::TfrmBankGridVagozar(Program& prog)
    : forms::Form(prog.services, "frmBankGridVagozar")
    , prog(prog)
{
}
