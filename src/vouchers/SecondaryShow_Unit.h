#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmSecondaryShow final : public forms::Form {
public:
    explicit TfrmSecondaryShow(Program& prog);

private:
    Program& prog;
};
