#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmChangePass final : public forms::Form {
public:
    explicit TfrmChangePass(Program& prog);

private:
    Program& prog;
};
