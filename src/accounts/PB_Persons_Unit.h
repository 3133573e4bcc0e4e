#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPB_Persons final : public forms::Form {
public:
    explicit TfrmPB_Persons(Program& prog);

private:
    Program& prog;
};
