#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmPeygiriShow final : public forms::Form {
public:
    explicit TfrmPeygiriShow(Program& prog);

private:
    Program& prog;
};
