#include "vouchers/Sanad_Unit.h"

// The window from top to bottom: the header, the lines taking the room that is left, the
// account names beside the totals, and the current line's description.
void TfrmSanad::lay_out()
{
    using A = forms::Arrangement;
    pnlHeader.set_arrangement(A::column({
        A::fields({ { lblSno, txtSno }, { lblAtf, txtAtf }, { lblSecondary, txtSecondary }, { lblDate, txtDate },
                    { lblAttach, A::row({ A::fill(txtAttach), btnAttach }) } },
                  5),
        A::fields({ { lblSDes, A::row({ A::fill(txtSDes), btnKeys }) } }),
        pnlEDate,
        txtSno1,
    }));
    pnlSums.set_arrangement(A::row({ txtSumBed, txtSumBes, txtDiff, A::stretch() }));
    // Each box of the cheque panel after its caption, as the header's boxes stand.
    pnlEDate.set_arrangement(
        A::row({ lblCHNo, txtCHNo, lblEDate, txtEDate, lblBank, cmbBank, chkBargashti, A::stretch() }));
    // Wide enough to read an account's name, five to a row beside the totals.
    for (forms::ComboBox* box : { &cmbKol, &cmbMoein, &cmbT1, &cmbT2, &cmbT3, &cmbT4, &cmbT5, &cmbT6, &cmbT7, &cmbT8 })
        box->set_width(130);
    grpNames.set_arrangement(A::fields({ { lblKol, cmbKol }, { lblMoein, cmbMoein }, { lblT1, cmbT1 }, { lblT2, cmbT2 },
                                         { lblT3, cmbT3 }, { lblT4, cmbT4 }, { lblT5, cmbT5 }, { lblT6, cmbT6 },
                                         { lblT7, cmbT7 }, { lblT8, cmbT8 } },
                                       5));
    set_arrangement(A::column({
        pnlHeader,
        A::fill(DBGrid1),
        // The names keep their own height: the lines take what is left.
        A::row({ grpNames, A::stretch(),
                 A::column({ A::row({ lblSide, txtShowDiff, txtShowBes, txtShowBed }), txtHoruf, A::stretch() }) }),
        A::fields({ { lblDes, txtDes } }),
        pnlSums,
        A::buttons({ btnSave, Button1, btnExit }),
    }));
}
