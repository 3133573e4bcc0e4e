#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDaftTaf final : public forms::Form {
public:
    explicit TfrmDaftTaf(Program& prog);

private:
    Program& prog;
};
