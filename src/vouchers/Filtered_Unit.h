#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmFiltered final : public forms::Form {
public:
    explicit TfrmFiltered(Program& prog);

private:
    Program& prog;
};
