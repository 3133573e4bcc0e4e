#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTafMos final : public forms::Form {
public:
    explicit TfrmTafMos(Program& prog);

private:
    Program& prog;
};
