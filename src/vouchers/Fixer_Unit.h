#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmFixer final : public forms::Form {
public:
    explicit TfrmFixer(Program& prog);

private:
    Program& prog;
};
