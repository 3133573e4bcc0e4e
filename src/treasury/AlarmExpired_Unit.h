#pragma once

#include "platform/forms/forms.h"

class Program;

// The alert after login: on or off, and how many days ahead it looks; stored as the
// setting cheq and read at the next start.
class TfrmAlarmExpired final : public forms::Form {
public:
    explicit TfrmAlarmExpired(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    // Mirrors the setting cheq: ticked with the days, or unticked and empty.
    forms::CheckBox chkShow { GroupBox1, "chkShow" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::Edit txtN_Day { GroupBox1, "txtN_Day" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::Label Label3 { GroupBox1, "Label3" };
    forms::Label Label4 { GroupBox1, "Label4" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnclose { *this, "btnclose" };

    void chkShowClick();
    void btnShowClick();

private:
    void lay_out();
    void wire_events();
    Program& prog;
};
