#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The journal: for each voucher of a number range of the current year, the debit and the
// credit total of every general account it touches, printed with the layout Ruz.
class TfrmRuzname final : public forms::Form {
public:
    explicit TfrmRuzname(Program& prog);

    std::string calc_s_number();

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblSF { GroupBox1, "lblSF" };
    forms::Edit txtSF { GroupBox1, "txtSF" };
    forms::Label lblSU { GroupBox1, "lblSU" };
    forms::Edit txtSU { GroupBox1, "txtSU" };
    forms::RadioButton rbTemp { GroupBox1, "rbTemp" };
    forms::RadioButton rbFix { GroupBox1, "rbFix" };
    forms::RadioButton rbBoth { GroupBox1, "rbBoth" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button Exitt { *this, "Exitt" };
    forms::Button btnclose { *this, "btnclose" };

    db::Query adoqTemp;

    void FormShow();
    void btnShowClick();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
