#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTeydorehProblems final : public forms::Form {
public:
    explicit TfrmTeydorehProblems(Program& prog);

private:
    Program& prog;
};
