#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTMoein8 final : public forms::Form {
public:
    explicit TfrmTMoein8(Program& prog);

private:
    Program& prog;
};
