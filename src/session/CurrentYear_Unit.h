#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCurrentYear final : public forms::Form {
public:
    explicit TfrmCurrentYear(Program& prog);

private:
    Program& prog;
};
