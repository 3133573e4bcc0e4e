#include "vouchers/SoodZiyan_Unit.h"

#include "session/Program.h"

TfrmSoodZiyan::TfrmSoodZiyan(Program& prog)
    : forms::Form(prog.services, "frmSoodZiyan")
    , prog(prog)
{
}
