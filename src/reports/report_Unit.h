#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmReport final : public forms::Form {
public:
    explicit TfrmReport(Program& prog);

private:
    Program& prog;
};
