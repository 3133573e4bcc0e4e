#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

class TfrmTkol8 final : public forms::Form {
public:
    explicit TfrmTkol8(Program& prog);

    forms::Label Label7 { *this, "Label7" };
    forms::Button btnMoeinShow { *this, "btnMoeinShow" };

private:
    void lay_out();
    Program& prog;
};
