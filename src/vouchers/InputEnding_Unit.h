#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmInputEnding final : public forms::Form {
public:
    explicit TfrmInputEnding(Program& prog);

private:
    Program& prog;
};
