#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmKolGrid final : public forms::Form {
public:
    explicit TfrmKolGrid(Program& prog);

private:
    Program& prog;
};
