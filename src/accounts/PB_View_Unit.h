#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPB_View final : public forms::Form {
public:
    explicit TfrmPB_View(Program& prog);

private:
    Program& prog;
};
