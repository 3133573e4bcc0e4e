#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The multi-panel report dialog: the chart listings, the voucher printout and the monthly
// summary, one panel shown per opening. Its popup menu is the one every report window
// shares for voucher search (F5).
class TfrmOR final : public forms::Form {
public:
    explicit TfrmOR(Program& prog);

    // The code-0 rows of the detail levels 1 and 2 and of the copies t1 and t2.
    bool check_and_set_t1_or_t2_record_with_zero_value();
    // The copy t1 or t2 ("1" or "2") emptied of its accounts, or filled from the chart.
    void delete_t1_or_t2_records(const std::string& level);
    void insert_t1_or_t2_records(const std::string& level);
    std::string calc_s_number();

    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem Search1 { PopupMenu1, "Search1" };

    // One panel per report; the opener shows one and sets its fields.
    forms::Panel pnlKM { *this, "pnlKM" };
    forms::Label lblFrom { pnlKM, "lblFrom" };
    forms::Edit txtFrom { pnlKM, "txtFrom" };
    forms::Label lblUntil { pnlKM, "lblUntil" };
    forms::Edit txtUntil { pnlKM, "txtUntil" };
    forms::Button btnShow { pnlKM, "btnShow" };

    forms::Panel pnlT { *this, "pnlT" };
    forms::Label lblfT { pnlT, "lblfT" };
    forms::Edit txtfT { pnlT, "txtfT" };
    forms::Label lbluT { pnlT, "lbluT" };
    forms::Edit txtuT { pnlT, "txtuT" };
    forms::Button btnTshow { pnlT, "btnTshow" };

    forms::Panel pnlSanad { *this, "pnlSanad" };
    forms::Label lblfS { pnlSanad, "lblfS" };
    forms::Edit txtfS { pnlSanad, "txtfS" };
    forms::Label lbluS { pnlSanad, "lbluS" };
    forms::Edit txtuS { pnlSanad, "txtuS" };
    forms::RadioButton rbtnStem { pnlSanad, "rbtnStem" };
    forms::RadioButton rbtnSFix { pnlSanad, "rbtnSFix" };
    forms::RadioButton rbtnSBoth { pnlSanad, "rbtnSBoth" };
    forms::CheckBox chk4Level { pnlSanad, "chk4Level" };
    forms::CheckBox chkJoz { pnlSanad, "chkJoz" };
    forms::GroupBox GroupBox1 { pnlSanad, "GroupBox1" };
    forms::RadioButton rbSNo { GroupBox1, "rbSNo" };
    forms::RadioButton rbAtf { GroupBox1, "rbAtf" };
    forms::Button btnsShow { pnlSanad, "btnsShow" };

    forms::Panel pnlKS { *this, "pnlKS" };
    forms::Label lblMonth { pnlKS, "lblMonth" };
    forms::ComboBox cmbMonth { pnlKS, "cmbMonth" };
    forms::Panel pnlksStates { pnlKS, "pnlksStates" };
    forms::RadioButton rbtnksTem { pnlksStates, "rbtnksTem" };
    forms::RadioButton rbtnksFix { pnlksStates, "rbtnksFix" };
    forms::RadioButton rbtnksBoth { pnlksStates, "rbtnksBoth" };
    forms::Button btnksShow { pnlKS, "btnksShow" };

    // Behind the panels: there only for Escape.
    forms::Button btnExit { *this, "btnExit" };

    std::string strTL;
    db::Query adoqTemp;

    void Search1Click();
    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnTshowClick();
    void btnsShowClick();
    void btnksShowClick();

private:
    void lay_out();
    void wire_events();
    void hide_panels();

    Program& prog;
};
