#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmWorkPlace final : public forms::Form {
public:
    explicit TfrmWorkPlace(Program& prog);

private:
    Program& prog;
};
