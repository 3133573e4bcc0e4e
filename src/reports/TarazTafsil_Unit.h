#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <string>

class Program;

// The two-column trial balance of the level-1 detail accounts booked under one general
// and subsidiary account, or of the level-2 accounts under one level-1 account; the level
// is which run button and panel are on show.
class TfrmTTafsil final : public forms::Form {
public:
    explicit TfrmTTafsil(Program& prog);

    // Used by the account review grids before they print through this window.
    void init_MComboes(const std::string& kol);
    std::string calc_s_number();

    forms::Button btnBackToMoein { *this, "btnBackToMoein" };
    forms::Button btnBackToTafsil { *this, "btnBackToTafsil" };
    forms::PageControl TabControl1 { *this, "TabControl1" };
    forms::TabSheet TabSheet1 { TabControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { TabControl1, "TabSheet2" };
    forms::Panel pnlS { *this, "pnlS" };
    forms::Edit txtSF { pnlS, "txtSF" };
    forms::Edit txtSU { pnlS, "txtSU" };
    forms::Panel pnlD { *this, "pnlD" };
    forms::MaskEdit txtDF { pnlD, "txtDF" };
    forms::MaskEdit txtDU { pnlD, "txtDU" };
    forms::Panel pnlK { *this, "pnlK" };
    forms::ComboBox cmbKno { pnlK, "cmbKno" };
    forms::ComboBox cmbKname { pnlK, "cmbKname" };
    forms::ComboBox cmbMno { pnlK, "cmbMno" };
    forms::ComboBox cmbMname { pnlK, "cmbMname" };
    forms::Panel pnlT { *this, "pnlT" };
    forms::ComboBox cmbTno { pnlT, "cmbTno" };
    forms::ComboBox cmbTname { pnlT, "cmbTname" };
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
    forms::CheckBox chkWithZero { *this, "chkWithZero" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Button btnShowTafsil { *this, "btnShowTafsil" };
    forms::Button Exitt { *this, "Exitt" };
    forms::Button btnclose { *this, "btnclose" };
    // The captions beside the boxes.
    forms::Label lblSF { pnlS, "lblSF" };
    forms::Label lblSU { pnlS, "lblSU" };
    forms::Label lblDF { pnlD, "lblDF" };
    forms::Label lblDU { pnlD, "lblDU" };
    forms::Label lblFYear { Panel3, "lblFYear" };
    forms::Label lblUYear { Panel3, "lblUYear" };
    forms::Label lblKno { pnlK, "lblKno" };
    forms::Label lblKname { pnlK, "lblKname" };
    forms::Label lblMno { pnlK, "lblMno" };
    forms::Label lblMname { pnlK, "lblMname" };
    forms::Label lblTno { pnlT, "lblTno" };
    forms::Label lblTname { pnlT, "lblTname" };

    db::Query adoqTemp;

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnShowTafsilClick();
    void btnBackToMoeinClick();
    void btnBackToTafsilClick();

private:
    void lay_out();
    void wire_events();
    FilterBoxes filter();
    bool checks_pass(bool sub_detail);
    void run(forms::Button& button, bool sub_detail);
    void load_level1_detail_lists();
    void clear_detail_lists();
    void cmbKnoKeyDown(forms::KeyEvent& e);
    void cmbMnoKeyDown(forms::KeyEvent& e);
    void cmbTnoKeyDown(forms::KeyEvent& e);

    Program& prog;
};
