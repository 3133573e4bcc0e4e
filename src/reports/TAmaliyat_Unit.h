#pragma once

#include "platform/forms/forms.h"

class Program;

// The monthly operations trial balance: per general and subsidiary account, the sums of
// the current year up to the month before the chosen one and within that month, printed
// with the layout Amal.
class TfrmTAmaliyat final : public forms::Form {
public:
    explicit TfrmTAmaliyat(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblMonth { GroupBox1, "lblMonth" };
    forms::ComboBox cmbMonth { GroupBox1, "cmbMonth" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnclose { *this, "btnclose" };

    void btnShowClick();
    void FormClose(forms::CloseAction& action);

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
