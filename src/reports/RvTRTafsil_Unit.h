#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRvTRTafsil final : public forms::Form {
public:
    explicit TfrmRvTRTafsil(Program& prog);

private:
    Program& prog;
};
