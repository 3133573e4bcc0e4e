#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTAmaliyat final : public forms::Form {
public:
    explicit TfrmTAmaliyat(Program& prog);

private:
    Program& prog;
};
