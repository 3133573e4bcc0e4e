#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCalender final : public forms::Form {
public:
    explicit TfrmCalender(Program& prog);

private:
    Program& prog;
};
