#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

class TfrmTafMos final : public forms::Form {
public:
    explicit TfrmTafMos(Program& prog);

    // "1" or "2": the detail level whose balances the window lists.
    std::string strTafLevel;
    forms::Panel pnlT { *this, "pnlT" };
    forms::Button btnShowMande { *this, "btnShowMande" };
    forms::Button btnShowRizTafMos { *this, "btnShowRizTafMos" };

private:
    void lay_out();
    Program& prog;
};
