#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmHelp final : public forms::Form {
public:
    explicit TfrmHelp(Program& prog);

private:
    Program& prog;
};
