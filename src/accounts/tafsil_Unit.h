#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTafsil final : public forms::Form {
public:
    explicit TfrmTafsil(Program& prog);

private:
    Program& prog;
};
