#pragma once

#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// The sales invoices of the invoice tables, by invoice number or date, printed with the
// layout factor (factor1 with the settlement party at the foot).
class TfrmFactRep final : public forms::Form, public FilterPanel {
public:
    explicit TfrmFactRep(Program& prog);

    // The issuing firm's economic code, printed on every invoice; empty unless set.
    std::string strEcode;

    forms::CheckBox chkFooter { *this, "chkFooter" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnclose { *this, "btnclose" };

    void FormShow();
    void FormActivate();
    void btnShowClick();

private:
    void lay_out();
    void wire_events();
    Program& prog;
};
