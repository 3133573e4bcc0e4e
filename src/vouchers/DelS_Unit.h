#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDelS final : public forms::Form {
public:
    explicit TfrmDelS(Program& prog);

private:
    Program& prog;
};
