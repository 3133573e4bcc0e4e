#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

class TfrmDaftTaf final : public forms::Form {
public:
    explicit TfrmDaftTaf(Program& prog);

    // "1" or "2": the detail level of the ledger.
    std::string strTafLevel;

private:
    Program& prog;
};
