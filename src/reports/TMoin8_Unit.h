#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

class TfrmTMoein8 final : public forms::Form {
public:
    explicit TfrmTMoein8(Program& prog);

    forms::Button btnRize8Col { *this, "btnRize8Col" };

private:
    void lay_out();
    Program& prog;
};
