#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmKala final : public forms::Form {
public:
    explicit TfrmKala(Program& prog);

private:
    Program& prog;
};
