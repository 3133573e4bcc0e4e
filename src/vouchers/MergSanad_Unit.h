#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmMergSanad final : public forms::Form {
public:
    explicit TfrmMergSanad(Program& prog);

private:
    Program& prog;
};
