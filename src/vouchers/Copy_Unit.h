#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCopy final : public forms::Form {
public:
    explicit TfrmCopy(Program& prog);

private:
    Program& prog;
};
