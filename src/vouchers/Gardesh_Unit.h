#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmGardesh final : public forms::Form {
public:
    explicit TfrmGardesh(Program& prog);

private:
    Program& prog;
};
