#pragma once

#include "platform/forms/forms.h"

class Program;

// The general accounts editor; what voucher entry and the general-account picker reach.
class TfrmKol final : public forms::Form {
public:
    explicit TfrmKol(Program& prog);

    bool intFromSanad = false;   // opened from voucher entry: a new code goes back into its row
    forms::ComboBox txtKNo { *this, "txtKNo" };
    forms::ComboBox txtKName { *this, "txtKName" };
    forms::ComboBox cmbGname { *this, "cmbGname" };
    forms::RadioButton RadioButton3 { *this, "RadioButton3" };
    forms::RadioButton RadioButton4 { *this, "RadioButton4" };
    forms::RadioButton RadioButton5 { *this, "RadioButton5" };

private:
    Program& prog;
};
