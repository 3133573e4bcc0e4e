#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmAlarmExpired final : public forms::Form {
public:
    explicit TfrmAlarmExpired(Program& prog);

private:
    Program& prog;
};
