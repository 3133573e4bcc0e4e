#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmTgRelatedMoeins final : public forms::Form {
public:
    explicit TfrmTgRelatedMoeins(Program& prog);

private:
    Program& prog;
};
