#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmMoein final : public forms::Form {
public:
    explicit TfrmMoein(Program& prog);

private:
    Program& prog;
};
