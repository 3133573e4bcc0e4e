#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmUnit final : public forms::Form {
public:
    explicit TfrmUnit(Program& prog);

private:
    Program& prog;
};
