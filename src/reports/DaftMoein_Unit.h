#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDaftMoein final : public forms::Form {
public:
    explicit TfrmDaftMoein(Program& prog);

private:
    Program& prog;
};
