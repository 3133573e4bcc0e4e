#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <string>

class Program;

// The selective trial balance: the level printed is the first account box left empty,
// from every general account down to the level-2 detail accounts under one level-1 one.
class TfrmTarazEntekhabi final : public forms::Form {
public:
    explicit TfrmTarazEntekhabi(Program& prog);

    forms::PageControl TabControl1 { *this, "TabControl1" };
    forms::TabSheet TabSheet1 { TabControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { TabControl1, "TabSheet2" };
    forms::Button btnclose { *this, "btnclose" };
    forms::Panel pnlS { *this, "pnlS" };
    forms::Label label1 { pnlS, "label1" };
    forms::Label Label2 { pnlS, "Label2" };
    forms::Edit txtSF { pnlS, "txtSF" };
    forms::Edit txtSU { pnlS, "txtSU" };
    forms::Panel pnlD { *this, "pnlD" };
    forms::Label Label3 { pnlD, "Label3" };
    forms::Label Label4 { pnlD, "Label4" };
    forms::MaskEdit txtDF { pnlD, "txtDF" };
    forms::MaskEdit txtDU { pnlD, "txtDU" };
    forms::Panel Panel2 { *this, "Panel2" };
    forms::RadioButton rbTemp { Panel2, "rbTemp" };
    forms::RadioButton rbFix { Panel2, "rbFix" };
    forms::RadioButton rbBoth { Panel2, "rbBoth" };
    forms::Button btnShow { *this, "btnShow" };
    forms::Panel pnlK { *this, "pnlK" };
    forms::Label Label5 { pnlK, "Label5" };
    forms::Label Label6 { pnlK, "Label6" };
    forms::Label Label7 { pnlK, "Label7" };
    forms::Label Label8 { pnlK, "Label8" };
    forms::ComboBox cmbKno { pnlK, "cmbKno" };
    forms::ComboBox cmbKname { pnlK, "cmbKname" };
    forms::ComboBox cmbMno { pnlK, "cmbMno" };
    forms::ComboBox cmbMname { pnlK, "cmbMname" };
    forms::Panel pnlT { *this, "pnlT" };
    forms::Label Label9 { pnlT, "Label9" };
    forms::Label Label10 { pnlT, "Label10" };
    forms::ComboBox cmbTno { pnlT, "cmbTno" };
    forms::ComboBox cmbTname { pnlT, "cmbTname" };
    forms::CheckBox chkWithZero { *this, "chkWithZero" };
    forms::Panel Panel3 { *this, "Panel3" };
    forms::Label Label11 { Panel3, "Label11" };
    forms::Label Label12 { Panel3, "Label12" };
    forms::Edit txtFYear { Panel3, "txtFYear" };
    forms::Edit txtUYear { Panel3, "txtUYear" };
    forms::RadioButton rbtnCurrentYear { Panel3, "rbtnCurrentYear" };
    forms::RadioButton rbtnYearsFU { Panel3, "rbtnYearsFU" };
    forms::UpDown UpDown1 { Panel3, "UpDown1" };
    forms::UpDown UpDown2 { Panel3, "UpDown2" };
    db::Query adoqTemp;
    forms::Button Exitt { *this, "Exitt" };

    void init_Kcombos();
    void init_MComboes(const std::string& kol);
    void init_TComboes();
    void clear_TComboes();
    std::string calc_s_number();
    void Taraze_Kol();
    void Taraze_Moein();
    void Taraze_Tafsili();
    void Taraze_Riz_Tafsili();

    void FormShow();
    void btnShowClick();

private:
    enum class Level { General, Subsidiary, Detail, SubDetail };

    void lay_out();
    void wire_events();
    FilterBoxes filter();
    void cmbMnoKeyDown(forms::KeyEvent& e);
    void cmbTnoKeyDown(forms::KeyEvent& e);
    // A code box whose text is no number: its warning, and the code selected for retyping.
    bool refused(forms::ComboBox& code, forms::ComboBox& name, const char* warning);
    bool checks_pass(Level level);
    void run(Level level);

    Program& prog;
};
