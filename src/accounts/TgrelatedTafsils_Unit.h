#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTgrelatedTafsils final : public forms::Form {
public:
    explicit TfrmTgrelatedTafsils(Program& prog);

private:
    Program& prog;
};
