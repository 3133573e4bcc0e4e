#pragma once

#include "platform/forms/forms.h"

class Program;

class TfrmAlarmExpired final : public forms::Form {
public:
    explicit TfrmAlarmExpired(Program& prog);

    // Mirrors the setting cheq: ticked with the days, or unticked and empty.
    forms::CheckBox chkShow { *this, "chkShow" };
    forms::Edit txtN_Day { *this, "txtN_Day" };

private:
    void lay_out();
    Program& prog;
};
