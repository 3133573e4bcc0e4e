#pragma once

#include "platform/forms/form.h"

#include <string>

class Program;

// The cheque books of one bank account, opened from the bank window for that account.
class TfrmDC final : public forms::Form {
public:
    explicit TfrmDC(Program& prog);

    std::string strBID;   // the bank account's id, set before the window is shown

private:
    Program& prog;
};
