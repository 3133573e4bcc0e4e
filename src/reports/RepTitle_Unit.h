#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmRepTitle final : public forms::Form {
public:
    explicit TfrmRepTitle(Program& prog);

private:
    Program& prog;
};
