#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDC final : public forms::Form {
public:
    explicit TfrmDC(Program& prog);

private:
    Program& prog;
};
