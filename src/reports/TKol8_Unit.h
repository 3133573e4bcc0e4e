#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTkol8 final : public forms::Form {
public:
    explicit TfrmTkol8(Program& prog);

private:
    Program& prog;
};
