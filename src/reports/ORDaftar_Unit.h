#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// The general ledger: every voucher row of a range of general accounts, or one line per
// voucher and account, printed with the layout Daftko.
class TfrmORDaftar final : public forms::Form, public FilterPanel {
public:
    explicit TfrmORDaftar(Program& prog);

    std::string calc_s_number();

    forms::ComboBox cmbKno { *this, "cmbKno" };
    forms::ComboBox cmbKname { *this, "cmbKname" };
    forms::ComboBox cmbKnoU { *this, "cmbKnoU" };
    forms::ComboBox cmbKnameU { *this, "cmbKnameU" };
    forms::Button btnShowDafKol { *this, "btnShowDafKol" };
    forms::Button btnTajmii { *this, "btnTajmii" };
    forms::Button Exitt { *this, "Exitt" };
    forms::Button btnClose { *this, "btnClose" };
    // The captions beside the account boxes.
    forms::Label lblKno { *this, "lblKno" };
    forms::Label lblKnoU { *this, "lblKnoU" };

    db::Query adoqTemp;

    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(forms::CloseAction& action);
    void btnShowDafKolClick();
    void btnTajmiiClick();

private:
    void lay_out();
    void wire_events();
    void enable_year_range(int flag);
    void run(bool aggregated);
    void focus_selected(forms::Edit& box);
    // One pair of a code box and a name box.
    void wire_pair(forms::ComboBox& code, forms::ComboBox& name, bool upper);
    bool name_lookup(forms::ComboBox& name, forms::ComboBox& code);

    bool m_in_enter = false;   // the leave lookup waits while Enter does its own
    Program& prog;
};
