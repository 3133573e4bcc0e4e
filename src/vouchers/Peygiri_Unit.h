#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPeygiri final : public forms::Form {
public:
    explicit TfrmPeygiri(Program& prog);

private:
    Program& prog;
};
