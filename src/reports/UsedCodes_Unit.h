#pragma once

#include "platform/forms/forms.h"

class Program;

// Every combination of general, subsidiary, detail and sub-detail account that the voucher
// rows use, with their names, printed with the layout UsedCodes.
class TfrmUsedCodes final : public forms::Form {
public:
    explicit TfrmUsedCodes(Program& prog);

    forms::Button BitBtn1 { *this, "BitBtn1" };

    void BitBtn1Click();

private:
    Program& prog;
};
