#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCustGrid final : public forms::Form {
public:
    explicit TfrmCustGrid(Program& prog);

private:
    Program& prog;
};
