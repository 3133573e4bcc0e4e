#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRvTKol final : public forms::Form {
public:
    explicit TfrmRvTKol(Program& prog);

private:
    Program& prog;
};
