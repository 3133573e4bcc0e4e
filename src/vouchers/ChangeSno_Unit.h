#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmChangeSno final : public forms::Form {
public:
    explicit TfrmChangeSno(Program& prog);

private:
    Program& prog;
};
