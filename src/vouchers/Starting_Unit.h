#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmStarting final : public forms::Form {
public:
    explicit TfrmStarting(Program& prog);

private:
    Program& prog;
};
