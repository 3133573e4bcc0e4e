#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPCheqGrid final : public forms::Form {
public:
    explicit TfrmPCheqGrid(Program& prog);

private:
    Program& prog;
};
