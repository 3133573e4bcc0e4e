#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// A two-column trial balance window: the filter, the general account panel, the
// zero-balance box and the run button, named alike in the general and the detail
// windows. Each adds its back buttons, its lower accounts and its second run button.
class TwoColumnBalance : public forms::Form, public FilterPanel {
public:
    std::string calc_s_number();

    forms::Panel pnlK { *this, "pnlK" };
    forms::ComboBox cmbKno { pnlK, "cmbKno" };
    forms::ComboBox cmbKname { pnlK, "cmbKname" };
    forms::CheckBox chkWithZero { *this, "chkWithZero" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button Exitt { *this, "Exitt" };
    forms::Button btnclose { *this, "btnclose" };
    // The captions beside the account boxes.
    forms::Label lblKno { pnlK, "lblKno" };
    forms::Label lblKname { pnlK, "lblKname" };

    db::Query adoqTemp;

protected:
    TwoColumnBalance(Program& prog, const char* name);

    // The back buttons over the filter, the account panels under it, the run buttons
    // along the bottom (the two run buttons share one spot: only one shows at a time).
    void arrange(std::vector<forms::Arrangement> back, std::vector<forms::Arrangement> panels, forms::Button& second_run);

    Program& prog;
};
