#pragma once

#include "platform/forms/forms.h"

class Program;

// The due-cheque report: the cheques of notes receivable or payable of the current year
// that fall due from today to a number of days ahead.
class TfrmExpiredCheqs final : public forms::Form {
public:
    explicit TfrmExpiredCheqs(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbDar { GroupBox1, "rbDar" };
    forms::RadioButton rbPar { GroupBox1, "rbPar" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::Edit txtN_Day { GroupBox1, "txtN_Day" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnclose { *this, "btnclose" };

    void btnShowClick();
    void Label1Click();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
