#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmAtfShow final : public forms::Form {
public:
    explicit TfrmAtfShow(Program& prog);

private:
    Program& prog;
};
