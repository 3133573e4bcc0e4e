#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmReplaceCode final : public forms::Form {
public:
    explicit TfrmReplaceCode(Program& prog);

private:
    Program& prog;
};
