#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmUsedCodes final : public forms::Form {
public:
    explicit TfrmUsedCodes(Program& prog);

private:
    Program& prog;
};
