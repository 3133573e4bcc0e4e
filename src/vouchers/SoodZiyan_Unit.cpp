#include "vouchers/SoodZiyan_Unit.h"

#include "session/Program.h"

TfrmSoodZiyan::TfrmSoodZiyan(Program& prog)
    : forms::Form(prog.services, "frmSoodZiyan")
    , prog(prog)
{
    lay_out();
}

// The closing account's codes from the general account on the right down to the sub-detail.
void TfrmSoodZiyan::lay_out()
{
    using A = forms::Arrangement;
    lblKol.set_caption("کد بستن : ");
    set_arrangement(A::column({
        A::fields({ { lblKol, A::row({ txtKol, txtMoein, txtTafsil, txtRizTafsil }) } }),
        A::buttons({ btnTadil }),
    }));
}
