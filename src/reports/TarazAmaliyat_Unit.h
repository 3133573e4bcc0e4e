#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRuzname final : public forms::Form {
public:
    explicit TfrmRuzname(Program& prog);

private:
    Program& prog;
};
