#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTTafsil final : public forms::Form {
public:
    explicit TfrmTTafsil(Program& prog);

private:
    Program& prog;
};
