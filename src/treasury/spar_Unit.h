#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmSPar final : public forms::Form {
public:
    explicit TfrmSPar(Program& prog);

private:
    Program& prog;
};
