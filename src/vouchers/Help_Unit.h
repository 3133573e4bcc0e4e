#pragma once

#include "platform/forms/forms.h"

class Program;

// The key help of voucher entry: what each of its keys does, on a borderless card.
class TfrmHelp final : public forms::Form {
public:
    explicit TfrmHelp(Program& prog);

    forms::Label lblHeading { *this, "lblHeading" };
    forms::StringGrid grdKeys { *this, "grdKeys" };
    forms::Label lblFoot { *this, "lblFoot" };

private:
    void lay_out();
    void wire_events();
    void fill_keys();

    Program& prog;
};
