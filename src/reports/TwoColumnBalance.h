#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <initializer_list>
#include <string>

class Program;

// A two-column trial balance window: the filter, the general account panel, the
// zero-balance box and the run button, named alike in the general and the detail
// windows. Each adds its back buttons, its lower accounts and its second run button.
class TwoColumnBalance : public forms::Form {
public:
    std::string calc_s_number();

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

protected:
    TwoColumnBalance(Program& prog, const char* name);

    FilterBoxes filter();
    // Controls of the window's own, put in the tab order where they stand on screen:
    // the first at `at` among its siblings, the rest after it.
    static void tab_order_from(int at, std::initializer_list<forms::Control*> controls);
    // The back buttons over the filter, the account panels under it, the run buttons
    // along the bottom (the two run buttons share one spot: only one shows at a time).
    void arrange(std::vector<forms::Arrangement> back, std::vector<forms::Arrangement> panels, forms::Button& second_run);

    Program& prog;
};
