#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPassword final : public forms::Form {
public:
    explicit TfrmPassword(Program& prog);

private:
    Program& prog;
};
