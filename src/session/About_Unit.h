#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmAbout final : public forms::Form {
public:
    explicit TfrmAbout(Program& prog);

private:
    Program& prog;
};
