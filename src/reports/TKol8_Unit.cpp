#include "reports/TKol8_Unit.h"

#include "session/Program.h"

TfrmTkol8::TfrmTkol8(Program& prog)
    : forms::Form(prog.services, "frmTkol8")
    , prog(prog)
{
    lay_out();
}

void TfrmTkol8::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ Label7, A::stretch(), A::buttons({ btnMoeinShow }) }));
}
