#include "vouchers/Attachments_Unit.h"

#include "session/Program.h"

TfrmAttachments::TfrmAttachments(Program& prog)
    : forms::Form(prog.services, "frmAttachments")
    , prog(prog)
{
}
