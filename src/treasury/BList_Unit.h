#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmBList final : public forms::Form {
public:
    explicit TfrmBList(Program& prog);

private:
    Program& prog;
};
