#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDCCheqsGrid final : public forms::Form {
public:
    explicit TfrmDCCheqsGrid(Program& prog);

private:
    Program& prog;
};
