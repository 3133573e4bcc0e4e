#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRiztafsil final : public forms::Form {
public:
    explicit TfrmRiztafsil(Program& prog);

private:
    Program& prog;
};
