#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmDes final : public forms::Form {
public:
    explicit TfrmDes(Program& prog);

private:
    Program& prog;
};
