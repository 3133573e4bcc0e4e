#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// The eight-column trial balance of the level-1 detail accounts, or of the pairs of level-1
// and level-2 detail accounts, under their general and subsidiary accounts, over a range of
// detail codes of the level run or all of them.
class TfrmTMoein8 final : public forms::Form, public RangePanel {
public:
    explicit TfrmTMoein8(Program& prog);

    std::string calc_s_number();

    forms::Label Label7 { *this, "Label7" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnClose { *this, "btnClose" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Panel pnlK { *this, "pnlK" };
    forms::Label Label2 { pnlK, "Label2" };
    forms::ComboBox cmbTnoF { pnlK, "cmbTnoF" };
    forms::ComboBox cmbTnameF { pnlK, "cmbTnameF" };
    db::Query adoqTemp;
    forms::Label Label8 { pnlK, "Label8" };
    forms::ComboBox cmbTnoU { pnlK, "cmbTnoU" };
    forms::ComboBox cmbTnameU { pnlK, "cmbTnameU" };
    forms::CheckBox chkAll { *this, "chkAll" };
    forms::Button btnRize8Col { *this, "btnRize8Col" };

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnRize8ColClick();

private:
    void lay_out();
    void wire_events();
    // The detail level the visible run bounds: 2 for the pairs, 1 otherwise.
    int run_level() const;
    void reset_boxes();
    void run(forms::Button& button, bool pairs);

    Program& prog;
};
