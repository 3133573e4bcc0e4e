#pragma once

#include "platform/forms/forms.h"

class Program;

// The subsidiary accounts editor; what voucher entry reaches.
class TfrmMoein final : public forms::Form {
public:
    explicit TfrmMoein(Program& prog);

    bool intFromSanad = false;   // opened from voucher entry: a saved code goes back into its row
    forms::ComboBox cmbKNo { *this, "cmbKNo" };
    forms::ComboBox cmbKName { *this, "cmbKName" };
    forms::ComboBox cmbMNo { *this, "cmbMNo" };
    forms::ComboBox cmbMName { *this, "cmbMName" };

private:
    Program& prog;
};
