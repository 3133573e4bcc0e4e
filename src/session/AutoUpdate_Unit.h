#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmAutoUpdate final : public forms::Form {
public:
    explicit TfrmAutoUpdate(Program& prog);

private:
    Program& prog;
};
