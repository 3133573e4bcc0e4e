#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTafsilGrid final : public forms::Form {
public:
    explicit TfrmTafsilGrid(Program& prog);

private:
    Program& prog;
};
