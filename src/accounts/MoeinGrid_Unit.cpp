/*
 * Offers the subsidiary accounts of one general account to whichever window asked, with
 * intFormKind deciding both where the general code comes from and where the choice goes. The two
 * switches must therefore agree on each kind: 0 is the voucher, 2 the TeydorehProblems window and
 * 3 the SoodZiyan window. An unlisted kind loads with an empty code and writes nothing.
 */
#include "accounts/MoeinGrid_Unit.h"

#include "accounts/Chart.h"
#include "program/Program.h"
#include "accounts/TafsilGrid_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"

TfrmMoeinGrid::TfrmMoeinGrid(Program& prog)
    : AccountPicker(prog, "frmMoeinGrid", "M#", "MName")
{
    lblHeading.set_caption("انتخاب معین");
    lblName.set_caption("عنـوان معین");
    DBGrid1.add_column("M#", "کد معین");
    DBGrid1.add_column("MName", "عنوان معین");
    rbFirst.set_caption(" رفتن به اولين كل ");
    rbLast.set_caption(" رفتن به آخرين كل ");
}

void TfrmMoeinGrid::init_cmbMname(const std::string& kol)
{
    chart::sql_moeins_of_kol(adoqGrid, kol, true);
    adoqGrid.open();
    // Recorded at load time as 1 or 0, so it tells whether the account had rows before any name
    // filter.
    resultm = adoqGrid.is_empty() ? 0 : 1;
}

void TfrmMoeinGrid::load_for_show()
{
    switch (intFormKind) {
    // Without an open voucher row set there is no field to read, so an empty code goes in.
    case 0: init_cmbMname(prog.frmSanad.adoqbs.active() ? prog.frmSanad.adoqbs.field("k#").as_string() : std::string()); break;
    case 2: init_cmbMname(prog.frmTeydorehProblems.strKol); break;
    case 3: init_cmbMname(prog.frmSoodZiyan.txtKol.text()); break;
    default: init_cmbMname({}); break;
    }
}

void TfrmMoeinGrid::write_choice(bool by_grid)
{
    auto& sz = prog.frmSoodZiyan;
    switch (intFormKind) {
    case 0:
        prog.frmSanad.write_row_code("m#", chosen_code());
        prog.frmSanad.cmbMoein.set_text(chosen_name());
        break;
    case 2:
        prog.frmTeydorehProblems.strMoein = chosen_code();
        prog.frmTeydorehProblems.strMoeinName = chosen_name();
        break;
    case 3:
        sz.txtMoein.set_text(chosen_code());
        sz.strMoeinName = chosen_name();
        // A choice made outside the grid goes straight to the detail box, without the lookup
        // below.
        if (!by_grid) {
            sz.set_active_control(&sz.txtTafsil);
            break;
        }
        // Does this subsidiary account take detail accounts at all?
        prog.frmTafsilGrid.init_adoqtafsilgrid(sz.txtKol.text(), sz.txtMoein.text());
        // The lookup reads txtMoein, which is why the chosen code is stored first. Without detail
        // accounts, both lower codes become "0" and the focus skips their boxes.
        if (prog.frmTafsilGrid.resultt == 1) sz.set_active_control(&sz.txtTafsil);
        else {
            sz.txtTafsil.set_text("0");
            sz.txtRizTafsil.set_text("0");
            sz.set_active_control(&sz.btnTadil);
        }
        break;
    default: break;
    }
}

void TfrmMoeinGrid::escaped()
{
    if (intFormKind == 3) prog.frmSoodZiyan.txtMoein.clear();
}
