#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// The selective trial balance: the level printed is the first account box left empty,
// from every general account down to the level-2 detail accounts under one level-1 one.
class TfrmTarazEntekhabi final : public forms::Form, public FilterPanel {
public:
    explicit TfrmTarazEntekhabi(Program& prog);

    forms::Button btnclose { *this, "btnclose" };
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
    void cmbMnoKeyDown(forms::KeyEvent& e);
    void cmbTnoKeyDown(forms::KeyEvent& e);
    // A code box whose text is no number: its warning, and the code selected for retyping.
    bool refused(forms::ComboBox& code, forms::ComboBox& name, const char* warning);
    bool checks_pass(Level level);
    void run(Level level);

    Program& prog;
};
