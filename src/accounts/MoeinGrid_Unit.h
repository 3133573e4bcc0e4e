#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmMoeinGrid final : public forms::Form {
public:
    explicit TfrmMoeinGrid(Program& prog);

private:
    Program& prog;
};
