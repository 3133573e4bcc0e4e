#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmFilter final : public forms::Form {
public:
    explicit TfrmFilter(Program& prog);

private:
    Program& prog;
};
