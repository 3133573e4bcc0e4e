#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCheq final : public forms::Form {
public:
    explicit TfrmCheq(Program& prog);

private:
    Program& prog;
};
