#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmConflict1 final : public forms::Form {
public:
    explicit TfrmConflict1(Program& prog);

private:
    Program& prog;
};
