#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRvTMoein final : public forms::Form {
public:
    explicit TfrmRvTMoein(Program& prog);

private:
    Program& prog;
};
