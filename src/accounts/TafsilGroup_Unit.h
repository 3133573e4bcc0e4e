#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTafsilGroup final : public forms::Form {
public:
    explicit TfrmTafsilGroup(Program& prog);

private:
    Program& prog;
};
