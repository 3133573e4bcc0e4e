#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTeyDorehProblemsShow final : public forms::Form {
public:
    explicit TfrmTeyDorehProblemsShow(Program& prog);

private:
    Program& prog;
};
