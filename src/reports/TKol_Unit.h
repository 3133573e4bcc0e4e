#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTKol final : public forms::Form {
public:
    explicit TfrmTKol(Program& prog);

private:
    Program& prog;
};
