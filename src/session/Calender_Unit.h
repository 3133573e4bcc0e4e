#pragma once

#include "platform/forms/forms.h"

class Program;

// The month calendar: a week row of seven days, the Persian week from Saturday to Friday.
class TfrmCalender final : public forms::Form {
public:
    explicit TfrmCalender(Program& prog);

    forms::StringGrid grdDays { *this, "grdDays" };

    void FormCreate();

private:
    void lay_out();
};
