#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmLogger final : public forms::Form {
public:
    explicit TfrmLogger(Program& prog);

private:
    Program& prog;
};
