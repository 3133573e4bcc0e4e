#include "reports/TMoin8_Unit.h"

#include "session/Program.h"

TfrmTMoein8::TfrmTMoein8(Program& prog)
    : forms::Form(prog.services, "frmTMoein8")
    , prog(prog)
{
    lay_out();
}

void TfrmTMoein8::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::stretch(), A::buttons({ btnRize8Col }) }));
}
