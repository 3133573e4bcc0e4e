#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <string>

class Program;

// The two-column trial balance of the general accounts, or of the subsidiary accounts
// of one general account; the level is which run button and panel are on show.
class TfrmTKol final : public forms::Form {
public:
    explicit TfrmTKol(Program& prog);

    // Used by the main window, the report host and the account review grids.
    void init_Kcombos();
    std::string calc_s_number();

    forms::Button btnBackToTKol { *this, "btnBackToTKol" };
    forms::PageControl TabControl1 { *this, "TabControl1" };
    forms::TabSheet TabSheet1 { TabControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { TabControl1, "TabSheet2" };
    forms::Panel pnlS { *this, "pnlS" };
    forms::Edit txtSF { pnlS, "txtSF" };
    forms::Edit txtSU { pnlS, "txtSU" };
    forms::Panel pnlD { *this, "pnlD" };
    forms::MaskEdit txtDF { pnlD, "txtDF" };
    forms::MaskEdit txtDU { pnlD, "txtDU" };
    forms::Panel pnlK { *this, "pnlK" };
    forms::ComboBox cmbKno { pnlK, "cmbKno" };
    forms::ComboBox cmbKname { pnlK, "cmbKname" };
    forms::Panel Panel2 { *this, "Panel2" };
    forms::RadioButton rbTemp { Panel2, "rbTemp" };
    forms::RadioButton rbFix { Panel2, "rbFix" };
    forms::RadioButton rbBoth { Panel2, "rbBoth" };
    forms::Panel Panel3 { *this, "Panel3" };
    forms::RadioButton rbtnCurrentYear { Panel3, "rbtnCurrentYear" };
    forms::RadioButton rbtnYearsFU { Panel3, "rbtnYearsFU" };
    forms::Edit txtFYear { Panel3, "txtFYear" };
    forms::Edit txtUYear { Panel3, "txtUYear" };
    forms::UpDown UpDown1 { Panel3, "UpDown1" };
    forms::UpDown UpDown2 { Panel3, "UpDown2" };
    forms::CheckBox chkWithZero { *this, "chkWithZero" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnShowMoein { *this, "btnShowMoein" };
    forms::Button Exitt { *this, "Exitt" };
    forms::Button btnclose { *this, "btnclose" };
    // The captions beside the boxes.
    forms::Label lblSF { pnlS, "lblSF" };
    forms::Label lblSU { pnlS, "lblSU" };
    forms::Label lblDF { pnlD, "lblDF" };
    forms::Label lblDU { pnlD, "lblDU" };
    forms::Label lblFYear { Panel3, "lblFYear" };
    forms::Label lblUYear { Panel3, "lblUYear" };
    forms::Label lblKno { pnlK, "lblKno" };
    forms::Label lblKname { pnlK, "lblKname" };

    db::Query adoqTemp;

    void FormShow();
    void FormActivate();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnShowMoeinClick();
    void btnBackToTKolClick();

private:
    void lay_out();
    void wire_events();
    FilterBoxes filter();
    bool checks_pass(bool subsidiary);
    void run(forms::Button& button, bool subsidiary);
    void general_level();
    void cmbKnoKeyDown(forms::KeyEvent& e);

    Program& prog;
};
