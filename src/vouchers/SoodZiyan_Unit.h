#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

// The closing of the profit-and-loss accounts; the fields the account pickers write.
class TfrmSoodZiyan final : public forms::Form {
public:
    explicit TfrmSoodZiyan(Program& prog);

    forms::Edit txtKol { *this, "txtKol" };
    forms::Edit txtMoein { *this, "txtMoein" };
    forms::Edit txtTafsil { *this, "txtTafsil" };
    forms::Edit txtRizTafsil { *this, "txtRizTafsil" };
    forms::Button btnTadil { *this, "btnTadil" };
    // The caption of the closing account's four code boxes.
    forms::Label lblKol { *this, "lblKol" };
    std::string strKolName;
    std::string strMoeinName;
    std::string strTafsilName;
    std::string strRizTafsilName;

private:
    void lay_out();
    Program& prog;
};
