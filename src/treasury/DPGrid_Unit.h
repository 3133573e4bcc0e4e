#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDPGrid final : public forms::Form {
public:
    explicit TfrmDPGrid(Program& prog);

private:
    Program& prog;
};
