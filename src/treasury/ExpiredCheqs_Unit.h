#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmExpiredCheqs final : public forms::Form {
public:
    explicit TfrmExpiredCheqs(Program& prog);

private:
    Program& prog;
};
