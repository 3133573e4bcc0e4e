#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

class TfrmSPar final : public forms::Form {
public:
    explicit TfrmSPar(Program& prog);

    // true: cheques payable; false: cheques receivable.
    bool boolpar = false;

private:
    Program& prog;
};
