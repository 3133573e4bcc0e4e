/*
 * Declares the turnover window: boxes for choosing an account by number or by title, and read-only
 * boxes for the sums. Each level of the account has a pair of combo boxes, and btnShow turns the
 * choice into totals. The handlers are wired to these controls in the constructor.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The turnover of one account in the current fiscal year: its debit and credit totals
// and what remains on which side. Opened from voucher entry.
class TfrmGardesh final : public forms::Form {
public:
    explicit TfrmGardesh(Program& prog);

    // Each group must be declared before the controls that name it as parent.
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::ComboBox cmbKNo { GroupBox1, "cmbKNo" };
    forms::ComboBox cmbKName { GroupBox1, "cmbKName" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::ComboBox cmbMNo { GroupBox1, "cmbMNo" };
    forms::ComboBox cmbMName { GroupBox1, "cmbMName" };
    forms::Label Label3 { GroupBox1, "Label3" };
    forms::ComboBox cmbTNo { GroupBox1, "cmbTNo" };
    forms::ComboBox cmbTName { GroupBox1, "cmbTName" };
    // FormShow makes this row visible when two detail levels are in use.
    forms::Label lblRT { GroupBox1, "lblRT" };
    forms::ComboBox cmbRTNo { GroupBox1, "cmbRTNo" };
    forms::ComboBox cmbRTName { GroupBox1, "cmbRTName" };
    forms::Button btnShow { GroupBox1, "btnShow" };
    forms::GroupBox GroupBox2 { *this, "GroupBox2" };
    forms::Label Label4 { GroupBox2, "Label4" };
    forms::Edit txtBed { GroupBox2, "txtBed" };
    forms::Label Label5 { GroupBox2, "Label5" };
    forms::Edit txtBes { GroupBox2, "txtBes" };
    forms::Label Label6 { GroupBox2, "Label6" };
    forms::Edit txtResult { GroupBox2, "txtResult" };
    forms::Label Label7 { GroupBox2, "Label7" };
    forms::Button btnCancel { *this, "btnCancel" };
    db::Query adoqTemp;

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void NumberKeyPress(forms::ComboBox& number, forms::KeyPressEvent& e);

private:
    void lay_out();
    void wire_events();
    // Number and title lists hold one account at the same index.
    void pair_boxes(forms::ComboBox& number, forms::ComboBox& title, bool is_kol);
    void fill_moeins();
    // Level 1 fills the first detail pair and level 2 the second.
    void fill_tafsils(forms::ComboBox& number, forms::ComboBox& title, int level);
    // Sets the sums to 0 and removes the side, so that no result of the previous kol stays on
    // view.
    void reset_results();
    int levels() const;

    Program& prog;
};
