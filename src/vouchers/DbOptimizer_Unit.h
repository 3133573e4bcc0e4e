#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDbOptimizer final : public forms::Form {
public:
    explicit TfrmDbOptimizer(Program& prog);

private:
    Program& prog;
};
