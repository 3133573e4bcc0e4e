#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmConflictRep final : public forms::Form {
public:
    explicit TfrmConflictRep(Program& prog);

private:
    Program& prog;
};
