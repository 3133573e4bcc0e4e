#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmSearch final : public forms::Form {
public:
    explicit TfrmSearch(Program& prog);

private:
    Program& prog;
};
