#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPB_Main final : public forms::Form {
public:
    explicit TfrmPB_Main(Program& prog);

private:
    Program& prog;
};
