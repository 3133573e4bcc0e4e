#pragma once

#include "platform/forms/forms.h"

#include <cstdint>

class Program;

// Copies a voucher, header and lines, to the next number of the year.
class TfrmCopy final : public forms::Form {
public:
    explicit TfrmCopy(Program& prog);

    forms::Label lblSno { *this, "lblSno" };
    forms::Edit txtSno { *this, "txtSno" };
    forms::Button btnCopy { *this, "btnCopy" };
    forms::Button btnExit { *this, "btnExit" };

    void btnCopyClick();

private:
    void lay_out();
    void wire_events();
    std::int64_t copy(std::int64_t source);   // the copy's number

    Program& prog;
};
