#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCost final : public forms::Form {
public:
    explicit TfrmCost(Program& prog);

private:
    Program& prog;
};
