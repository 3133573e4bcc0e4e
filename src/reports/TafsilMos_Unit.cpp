#include "reports/TafsilMos_Unit.h"

#include "program/Program.h"

TfrmTafMos::TfrmTafMos(Program& prog)
    : forms::Form(prog.services, "frmTafMos")
    , prog(prog)
{
    lay_out();
}

void TfrmTafMos::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::fill(pnlT), A::buttons({ btnShowMande, btnShowRizTafMos }) }));
}
