#pragma once

#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <string>

class Program;

// The sales invoices of the invoice tables, by invoice number or date, printed with the
// layout factor (factor1 with the settlement party at the foot).
class TfrmFactRep final : public forms::Form {
public:
    explicit TfrmFactRep(Program& prog);

    // The issuing firm's economic code, printed on every invoice; empty unless set.
    std::string strEcode;

    forms::PageControl TabControl1 { *this, "TabControl1" };
    forms::TabSheet TabSheet1 { TabControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { TabControl1, "TabSheet2" };
    forms::Panel pnlS { *this, "pnlS" };
    forms::Edit txtSF { pnlS, "txtSF" };
    forms::Edit txtSU { pnlS, "txtSU" };
    forms::Panel pnlD { *this, "pnlD" };
    forms::MaskEdit txtDF { pnlD, "txtDF" };
    forms::MaskEdit txtDU { pnlD, "txtDU" };
    forms::Panel Panel3 { *this, "Panel3" };
    forms::RadioButton rbtnCurrentYear { Panel3, "rbtnCurrentYear" };
    forms::RadioButton rbtnYearsFU { Panel3, "rbtnYearsFU" };
    forms::Edit txtFYear { Panel3, "txtFYear" };
    forms::Edit txtUYear { Panel3, "txtUYear" };
    forms::UpDown UpDown1 { Panel3, "UpDown1" };
    forms::UpDown UpDown2 { Panel3, "UpDown2" };
    forms::CheckBox chkFooter { *this, "chkFooter" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnclose { *this, "btnclose" };
    // The captions beside the boxes.
    forms::Label lblSF { pnlS, "lblSF" };
    forms::Label lblSU { pnlS, "lblSU" };
    forms::Label lblDF { pnlD, "lblDF" };
    forms::Label lblDU { pnlD, "lblDU" };
    forms::Label lblFYear { Panel3, "lblFYear" };
    forms::Label lblUYear { Panel3, "lblUYear" };

    void FormShow();
    void FormActivate();
    void btnShowClick();

private:
    void lay_out();
    void wire_events();
    FilterBoxes filter();

    // Invoices have no voucher states: the filter's state radios stay hidden on both.
    forms::Panel Panel2 { *this, "Panel2" };
    forms::RadioButton rbTemp { Panel2, "rbTemp" };
    forms::RadioButton rbFix { Panel2, "rbFix" };
    forms::RadioButton rbBoth { Panel2, "rbBoth" };
    Program& prog;
};
