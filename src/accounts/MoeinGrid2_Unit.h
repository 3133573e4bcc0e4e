#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmMoeinGrid2 final : public forms::Form {
public:
    explicit TfrmMoeinGrid2(Program& prog);

private:
    Program& prog;
};
