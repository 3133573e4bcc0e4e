#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmORDaftar final : public forms::Form {
public:
    explicit TfrmORDaftar(Program& prog);

private:
    Program& prog;
};
