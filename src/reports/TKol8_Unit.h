#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// The eight-column trial balance of the general accounts, or of the subsidiary accounts
// under their general accounts, over a range of general accounts or all of them.
class TfrmTkol8 final : public forms::Form, public RangePanel {
public:
    explicit TfrmTkol8(Program& prog);

    std::string calc_s_number();

    forms::Button btnClose { *this, "btnClose" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Label Label7 { *this, "Label7" };
    db::Query adoqTemp;
    forms::CheckBox chkAll { *this, "chkAll" };
    forms::Panel pnlK { *this, "pnlK" };
    forms::ComboBox cmbKnoF { pnlK, "cmbKnoF" };
    forms::ComboBox cmbKnameF { pnlK, "cmbKnameF" };
    forms::Label Label1 { pnlK, "Label1" };
    forms::Label Label2 { pnlK, "Label2" };
    forms::ComboBox cmbKnoU { pnlK, "cmbKnoU" };
    forms::ComboBox cmbKnameU { pnlK, "cmbKnameU" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnMoeinShow { *this, "btnMoeinShow" };

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnMoeinShowClick();
    void chkAllClick();

private:
    void lay_out();
    void wire_events();
    void reset_range();
    bool checks_pass();
    void run(forms::Button& button, bool subsidiary);

    Program& prog;
};
