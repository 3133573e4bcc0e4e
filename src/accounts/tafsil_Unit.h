#pragma once

#include "platform/forms/forms.h"

#include <cstdint>

class Program;

// The detail accounts editor; what voucher entry reaches.
class TfrmTafsil final : public forms::Form {
public:
    explicit TfrmTafsil(Program& prog);

    bool intFromSanad = false;   // opened from voucher entry: a new level-1 or 2 code goes back
    std::int16_t intTLevel = 1;
    forms::Label lblLevel { *this, "lblLevel" };

private:
    Program& prog;
};
