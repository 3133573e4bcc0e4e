/*
 * Offers the sub-detail accounts under one detail account, taking the detail code from the window
 * named by intFormKind and writing the choice back to that same window. Loading and writing use
 * the same kinds, so a new kind needs a case in both. The result of the last load is also kept for
 * Escape, which treats an empty list differently.
 */
#include "accounts/Riztafsil_Unit.h"

#include "accounts/Chart.h"
#include "program/Program.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"

TfrmRiztafsil::TfrmRiztafsil(Program& prog)
    : AccountPicker(prog, "frmRiztafsil", "T#", "TName")
{
    lblHeading.set_caption("انتخاب ریز تفصیل");
    lblName.set_caption("عنـوان ریز تفصیل");
    DBGrid1.add_column("T#", "کد ریز تفصیل");
    DBGrid1.add_column("TName", "عنوان ریز تفصیل");
    rbFirst.set_caption(" رفتن به اولين كل ");
    rbLast.set_caption(" رفتن به آخرين كل ");
}

void TfrmRiztafsil::init_adoqRiztafsil(const std::string& tafsil)
{
    chart::sql_riz_tafsils_of_tafsil(adoqGrid, tafsil);
    adoqGrid.open();
    resultr = adoqGrid.is_empty() ? 0 : 1;
}

void TfrmRiztafsil::load_for_show()
{
    auto& bs = prog.frmSanad.adoqbs;
    switch (intFormKind) {
    // In the voucher row t#1 holds the detail code that selects the list, and t#2 receives the
    // sub-detail chosen from it.
    case 0: init_adoqRiztafsil(bs.active() ? bs.field("t#1").as_string() : std::string()); break;
    case 2: init_adoqRiztafsil(prog.frmTeydorehProblems.strTafsil); break;
    case 3: init_adoqRiztafsil(prog.frmSoodZiyan.txtTafsil.text()); break;
    default: init_adoqRiztafsil({}); break;
    }
    // Kinds 2 and 3 lift the filter too, but keep the name box's text.
    if (intFormKind != 0) adoqGrid.clear_filter();
}

// The flag is ignored: a choice has the same effect whether or not it came from the grid.
void TfrmRiztafsil::write_choice(bool)
{
    switch (intFormKind) {
    case 0:
        prog.frmSanad.write_row_code("t#2", chosen_code());
        prog.frmSanad.cmbT2.set_text(chosen_name());
        break;
    case 2:
        prog.frmTeydorehProblems.strRizTafsil = chosen_code();
        prog.frmTeydorehProblems.strRizTafsilName = chosen_name();
        break;
    case 3:
        prog.frmSoodZiyan.txtRizTafsil.set_text(chosen_code());
        prog.frmSoodZiyan.strRizTafsilName = chosen_name();
        // No further account code follows this one, so the focus goes on to the button.
        prog.frmSoodZiyan.set_active_control(&prog.frmSoodZiyan.btnTadil);
        break;
    default: break;
    }
}

void TfrmRiztafsil::escaped()
{
    if (intFormKind != 3) return;
    auto& sz = prog.frmSoodZiyan;
    sz.txtRizTafsil.clear();
    // When the detail account has no sub-details there is nothing to choose, so Escape enters the
    // code "0" and moves on. With rows present the box is left empty.
    if (resultr == 0) {
        sz.txtRizTafsil.set_text("0");
        sz.set_active_control(&sz.btnTadil);
    }
}
