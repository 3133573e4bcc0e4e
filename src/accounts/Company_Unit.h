#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmCompany final : public forms::Form {
public:
    explicit TfrmCompany(Program& prog);

private:
    Program& prog;
};
