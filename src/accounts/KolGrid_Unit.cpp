/*
 * Lets the user pick a general account and writes the choice into the window that asked for it.
 * The base class AccountPicker supplies the chosen code and name, and intFormKind says which
 * window receives them, so it must be set before a choice is made.
 */
#include "accounts/KolGrid_Unit.h"

#include "accounts/Chart.h"
#include "program/Program.h"
#include "accounts/kol_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"

TfrmKolGrid::TfrmKolGrid(Program& prog)
    : AccountPicker(prog, "frmKolGrid", "K#", "KName")
{
    lblHeading.set_caption("انتخاب کل");
    lblName.set_caption("عنـوان کل");
    DBGrid1.add_column("K#", "کـــد کـــل");
    DBGrid1.add_column("KName", "عنوان کل");
    DBGrid1.add_column("gname", "عنوان گروه");
    rbFirst.set_caption(" رفتن به اولين كل ");
    rbLast.set_caption(" رفتن به آخرين كل ");
}

void TfrmKolGrid::load_for_show()
{
    // The query must also bring gname and mah, which write_choice reads from the current row.
    chart::sql_kols_with_groups(adoqGrid);
    adoqGrid.open();
}

void TfrmKolGrid::write_choice(bool)
{
    switch (intFormKind) {
    case 0:
        prog.frmSanad.write_row_code("k#", chosen_code());
        prog.frmSanad.cmbKol.set_text(chosen_name());
        break;
    case 1: {
        prog.frmKol.txtKNo.set_text(chosen_code());
        prog.frmKol.txtKName.set_text(chosen_name());
        // Guards the two fields read straight from the query, which has no current row when closed
        // or empty.
        const bool any = adoqGrid.active() && !adoqGrid.is_empty();
        prog.frmKol.cmbGname.set_text(any ? adoqGrid.field("gname").as_string() : std::string());
        const std::string mah = any ? adoqGrid.field("mah").as_string() : std::string();
        // The stored digits 0, 1 and 2 stand for RadioButton3, 4 and 5, so "1" checks
        // RadioButton4; other text checks none.
        if (mah == "0") prog.frmKol.RadioButton3.set_checked(true);
        else if (mah == "1") prog.frmKol.RadioButton4.set_checked(true);
        else if (mah == "2") prog.frmKol.RadioButton5.set_checked(true);
        break;
    }
    case 2:
        prog.frmTeydorehProblems.strKol = chosen_code();
        prog.frmTeydorehProblems.strKolName = chosen_name();
        break;
    case 3:
        prog.frmSoodZiyan.txtKol.set_text(chosen_code());
        prog.frmSoodZiyan.strKolName = chosen_name();
        // With the general account filled in, typing goes on in the subsidiary box.
        prog.frmSoodZiyan.set_active_control(&prog.frmSoodZiyan.txtMoein);
        break;
    default: break;
    }
}

void TfrmKolGrid::escaped()
{
    if (intFormKind == 3) prog.frmSoodZiyan.txtKol.clear();
}
