#include "session/Logger_Unit.h"

#include "session/Program.h"

TfrmLogger::TfrmLogger(Program& prog)
    : forms::Form(prog.services, "frmLogger")
    , prog(prog)
{
}
