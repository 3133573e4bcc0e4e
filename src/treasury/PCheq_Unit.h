#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPCheq final : public forms::Form {
public:
    explicit TfrmPCheq(Program& prog);

private:
    Program& prog;
};
