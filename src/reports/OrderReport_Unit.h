#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

// The multi-panel report dialog; its popup menu is the one every report window shares
// for voucher search (F5).
class TfrmOR final : public forms::Form {
public:
    explicit TfrmOR(Program& prog);

    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem Search1 { PopupMenu1, "Search1" };

    // One panel per report; the opener shows one and sets its fields.
    forms::Panel pnlSanad { *this, "pnlSanad" };
    forms::Panel pnlKS { *this, "pnlKS" };
    forms::Panel pnlKM { *this, "pnlKM" };
    forms::Panel pnlT { *this, "pnlT" };
    forms::Edit txtuS { pnlSanad, "txtuS" };
    forms::ComboBox cmbMonth { pnlKS, "cmbMonth" };
    forms::CheckBox chk4Level { pnlSanad, "chk4Level" };
    std::string strTL;

    void Search1Click();
    void FormClose(forms::CloseAction& action);

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
