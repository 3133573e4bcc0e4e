#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmInputStarting final : public forms::Form {
public:
    explicit TfrmInputStarting(Program& prog);

private:
    Program& prog;
};
