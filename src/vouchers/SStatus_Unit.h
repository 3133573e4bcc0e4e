#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmSStatus final : public forms::Form {
public:
    explicit TfrmSStatus(Program& prog);

private:
    Program& prog;
};
