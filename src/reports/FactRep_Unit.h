#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmFactRep final : public forms::Form {
public:
    explicit TfrmFactRep(Program& prog);

private:
    Program& prog;
};
