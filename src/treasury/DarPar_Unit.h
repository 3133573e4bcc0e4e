#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDarPar final : public forms::Form {
public:
    explicit TfrmDarPar(Program& prog);

private:
    Program& prog;
};
