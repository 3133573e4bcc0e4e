#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCust final : public forms::Form {
public:
    explicit TfrmCust(Program& prog);

private:
    Program& prog;
};
