#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDP final : public forms::Form {
public:
    explicit TfrmDP(Program& prog);

private:
    Program& prog;
};
