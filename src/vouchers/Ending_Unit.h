#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmEnding final : public forms::Form {
public:
    explicit TfrmEnding(Program& prog);

private:
    Program& prog;
};
