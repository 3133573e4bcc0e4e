#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmSplash final : public forms::Form {
public:
    explicit TfrmSplash(Program& prog);

private:
    Program& prog;
};
