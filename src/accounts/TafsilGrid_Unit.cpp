/*
 * Offers the accounts that fit a general and subsidiary code pair and writes the chosen one into
 * the form that asked. The value of intFormKind names that form: loading takes the two codes from
 * it, and the choice goes back to the same form. A new kind therefore needs a case in both
 * switches, and one in the escape handling if leaving without a choice must change the caller.
 */
#include "accounts/TafsilGrid_Unit.h"

#include "accounts/Chart.h"
#include "program/Program.h"
#include "accounts/Riztafsil_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"

TfrmTafsilGrid::TfrmTafsilGrid(Program& prog)
    : AccountPicker(prog, "frmTafsilGrid", "T#", "TName")
{
    lblHeading.set_caption("انتخاب تفصیل");
    lblName.set_caption(" عنوان تفصیل : ");
    DBGrid1.add_column("Have", "تفصيل");
    DBGrid1.add_column("T#", "کد");
    DBGrid1.add_column("TName", "عنــــــوان");
    rbFirst.set_caption(" رفتن به اولين تفصيل ");
    rbLast.set_caption(" رفتن به آخرين تفصيل ");
}

void TfrmTafsilGrid::init_adoqtafsilgrid(const std::string& kol, const std::string& moein)
{
    chart::sql_tafsils_of_moein(adoqGrid, kol, moein);
    adoqGrid.open();
    // Kept after the load because escaped() later tells an empty list from a list the user merely
    // left.
    resultt = adoqGrid.is_empty() ? 0 : 1;
    // The nature adjustment window's old code is not reachable until that window exists.
    strExist = 0;
}

void TfrmTafsilGrid::load_for_show()
{
    auto& bs = prog.frmSanad.adoqbs;
    switch (intFormKind) {
    case 0:
        // With the voucher rows closed there is no field to read, so both codes are passed as
        // empty text.
        init_adoqtafsilgrid(bs.active() ? bs.field("k#").as_string() : std::string(),
                            bs.active() ? bs.field("m#").as_string() : std::string());
        break;
    case 2: init_adoqtafsilgrid(prog.frmTeydorehProblems.strKol, prog.frmTeydorehProblems.strMoein); break;
    case 3: init_adoqtafsilgrid(prog.frmSoodZiyan.txtKol.text(), prog.frmSoodZiyan.txtMoein.text()); break;
    default: init_adoqtafsilgrid({}, {}); break;
    }
}

void TfrmTafsilGrid::write_choice(bool by_grid)
{
    auto& sz = prog.frmSoodZiyan;
    switch (intFormKind) {
    case 0:
        prog.frmSanad.write_row_code("t#1", chosen_code());
        prog.frmSanad.cmbT1.set_text(chosen_name());
        break;
    case 2:
        prog.frmTeydorehProblems.strTafsil = chosen_code();
        prog.frmTeydorehProblems.strTafsilName = chosen_name();
        break;
    case 3:
        sz.txtTafsil.set_text(chosen_code());
        sz.strTafsilName = chosen_name();
        // A choice made outside the grid goes straight to the next box, without looking for
        // level-2 accounts.
        if (!by_grid) {
            sz.set_active_control(&sz.txtRizTafsil);
            break;
        }
        // Loaded here only to learn whether the chosen account has related level-2 accounts. With
        // rows the focus goes to their box; with none that box gets "0" and the focus skips to the
        // button.
        prog.frmRiztafsil.init_adoqRiztafsil(sz.txtTafsil.text());
        if (prog.frmRiztafsil.resultr == 1) sz.set_active_control(&sz.txtRizTafsil);
        else {
            sz.txtRizTafsil.set_text("0");
            sz.set_active_control(&sz.btnTadil);
        }
        break;
    default: break;
    }
}

void TfrmTafsilGrid::escaped()
{
    if (intFormKind != 3) return;
    auto& sz = prog.frmSoodZiyan;
    sz.txtTafsil.clear();
    // When the list was empty there was nothing to pick, so both codes become "0" and the focus
    // moves past them. When it had rows, the account box just stays empty.
    if (resultt == 0) {
        sz.txtTafsil.set_text("0");
        sz.txtRizTafsil.set_text("0");
        sz.set_active_control(&sz.btnTadil);
    }
}
