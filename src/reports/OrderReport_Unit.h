#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmOR final : public forms::Form {
public:
    explicit TfrmOR(Program& prog);

private:
    Program& prog;
};
