#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmBankGridVagozar final : public forms::Form {
public:
    explicit TfrmBankGridVagozar(Program& prog);

private:
    Program& prog;
};
