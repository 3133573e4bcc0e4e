#pragma once

#include "platform/forms/form.h"

class Program;

class TfrmSoodZiyan final : public forms::Form {
public:
    explicit TfrmSoodZiyan(Program& prog);

private:
    Program& prog;
};
