#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmKol final : public forms::Form {
public:
    explicit TfrmKol(Program& prog);

private:
    Program& prog;
};
