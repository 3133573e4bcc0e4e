#include "reports/TarazTafsil_Unit.h"

#include "session/Program.h"

TfrmTTafsil::TfrmTTafsil(Program& prog)
    : forms::Form(prog.services, "frmTTafsil")
    , prog(prog)
{
    lay_out();
}

void TfrmTTafsil::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::row({ btnBackToMoein, btnBackToTafsil, A::stretch() }), A::fill(pnlT), A::buttons({ btnShowTafsil }) }));
}
