#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDarCheqsGrid final : public forms::Form {
public:
    explicit TfrmDarCheqsGrid(Program& prog);

private:
    Program& prog;
};
