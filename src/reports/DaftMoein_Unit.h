#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <string>

class Program;

// The subsidiary ledger: every voucher row of a range of subsidiary accounts of one
// general account, printed with the layout DaftMo.
class TfrmDaftMoein final : public forms::Form {
public:
    explicit TfrmDaftMoein(Program& prog);

    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::PageControl TabControl1 { *this, "TabControl1" };
    forms::TabSheet TabSheet1 { TabControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { TabControl1, "TabSheet2" };
    forms::Panel pnlSNo { *this, "pnlSNo" };
    forms::Edit txtSF { pnlSNo, "txtSF" };
    forms::Edit txtSU { pnlSNo, "txtSU" };
    forms::Panel pnlDate { *this, "pnlDate" };
    forms::MaskEdit txtDF { pnlDate, "txtDF" };
    forms::MaskEdit txtDU { pnlDate, "txtDU" };
    forms::ComboBox cmbKno { *this, "cmbKno" };
    forms::ComboBox cmbKname { *this, "cmbKname" };
    forms::ComboBox cmbMno { *this, "cmbMno" };
    forms::ComboBox cmbMname { *this, "cmbMname" };
    forms::ComboBox cmbMno2 { *this, "cmbMno2" };
    forms::ComboBox cmbMname2 { *this, "cmbMname2" };
    forms::Panel Panel2 { *this, "Panel2" };
    forms::RadioButton rbTemp { Panel2, "rbTemp" };
    forms::RadioButton rbFix { Panel2, "rbFix" };
    forms::RadioButton rbBoth { Panel2, "rbBoth" };
    forms::Panel Panel3 { *this, "Panel3" };
    forms::RadioButton rbtnCurrentYear { Panel3, "rbtnCurrentYear" };
    forms::RadioButton rbtnYearsFU { Panel3, "rbtnYearsFU" };
    forms::Edit txtFYear { Panel3, "txtFYear" };
    forms::Edit txtUYear { Panel3, "txtUYear" };
    forms::UpDown UpDown1 { Panel3, "UpDown1" };
    forms::UpDown UpDown2 { Panel3, "UpDown2" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button Exitt { *this, "Exitt" };
    forms::Button btnclose { *this, "btnclose" };
    // The captions beside the boxes.
    forms::Label lblSF { pnlSNo, "lblSF" };
    forms::Label lblSU { pnlSNo, "lblSU" };
    forms::Label lblDF { pnlDate, "lblDF" };
    forms::Label lblDU { pnlDate, "lblDU" };
    forms::Label lblFYear { Panel3, "lblFYear" };
    forms::Label lblUYear { Panel3, "lblUYear" };
    forms::Label lblKno { *this, "lblKno" };
    forms::Label lblMno { *this, "lblMno" };
    forms::Label lblMno2 { *this, "lblMno2" };

    db::Query adoqTemp;

    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void BitBtn1Click();

private:
    void lay_out();
    void wire_events();
    FilterBoxes filter();
    void init_moein_lists();

    bool m_in_enter = false;   // the leave lookup waits while Enter does its own
    Program& prog;
};
