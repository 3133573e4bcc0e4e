#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDesSelect final : public forms::Form {
public:
    explicit TfrmDesSelect(Program& prog);

private:
    Program& prog;
};
