#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRvTTafsil final : public forms::Form {
public:
    explicit TfrmRvTTafsil(Program& prog);

private:
    Program& prog;
};
