#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCheqGrid final : public forms::Form {
public:
    explicit TfrmCheqGrid(Program& prog);

private:
    Program& prog;
};
