#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTarazEntekhabi final : public forms::Form {
public:
    explicit TfrmTarazEntekhabi(Program& prog);

private:
    Program& prog;
};
