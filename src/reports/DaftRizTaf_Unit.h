#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDaftRizTaf final : public forms::Form {
public:
    explicit TfrmDaftRizTaf(Program& prog);

private:
    Program& prog;
};
