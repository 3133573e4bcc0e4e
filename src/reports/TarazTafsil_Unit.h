#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

class TfrmTTafsil final : public forms::Form {
public:
    explicit TfrmTTafsil(Program& prog);

    forms::Button btnBackToMoein { *this, "btnBackToMoein" };
    forms::Button btnBackToTafsil { *this, "btnBackToTafsil" };
    forms::Button btnShowTafsil { *this, "btnShowTafsil" };
    forms::Panel pnlT { *this, "pnlT" };

private:
    void lay_out();
    Program& prog;
};
