#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// Bank reconciliation of one chart account in the fiscal year in use: the amounts of its
// voucher rows against the lines of the bank's statement, matched crosswise (a debit in
// the books against a credit on the statement), listing every amount one side holds more
// often than the other.
class TfrmConflictRep final : public forms::Form {
public:
    explicit TfrmConflictRep(Program& prog);

    db::Query adoqTemp;
    db::Query adoqConflict;

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblKol { GroupBox1, "lblKol" };
    forms::ComboBox cmbKNo { GroupBox1, "cmbKNo" };
    forms::ComboBox cmbKName { GroupBox1, "cmbKName" };
    forms::Label lblMoein { GroupBox1, "lblMoein" };
    forms::ComboBox cmbMNo { GroupBox1, "cmbMNo" };
    forms::ComboBox cmbMName { GroupBox1, "cmbMName" };
    forms::RadioButton RadioButton1 { *this, "RadioButton1" };
    forms::RadioButton RadioButton2 { *this, "RadioButton2" };
    forms::RadioButton RadioButton4 { *this, "RadioButton4" };
    forms::RadioButton RadioButton3 { *this, "RadioButton3" };
    forms::Label lblBed { *this, "lblBed" };
    forms::StringGrid sgBed { *this, "sgBed" };
    forms::Label lblBes { *this, "lblBes" };
    forms::StringGrid sgBes { *this, "sgBes" };
    forms::Label lblProgress { *this, "lblProgress" };
    forms::ProgressBar ProgressBar1 { *this, "ProgressBar1" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button Exitt { *this, "Exitt" };


    void init_Kol_Combos();
    void init_Moein_Combos();
    // False, after telling the user, when a code is not a whole number: nothing is touched.
    bool Create_Views();
    void bed_in_bs_not_in_blist();
    void bes_in_bs_not_in_blist();
    void bed_in_blist_not_in_bs();
    void bes_in_blist_not_in_bs();
    static std::string Hundreds(const std::string& S);
    static std::string remove_separators(const std::string& S);

    void FormShow();
    void cmbKNoKeyPress(forms::KeyPressEvent& e);
    void cmbMNoKeyPress(forms::KeyPressEvent& e);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton4Click();
    void GroupBox1Click();
    void sgBedDblClick();
    void sgBesDblClick();

private:
    void lay_out();
    void wire_events();
    // Options 2 and 4: the views, then both lists.
    void compare(void (TfrmConflictRep::*bed)(), void (TfrmConflictRep::*bes)());
    // The amounts that side A holds more often than side B, into the list.
    void fill_list(forms::StringGrid& grid, const char* a_view, const char* a_amount, const char* a_count,
                   const char* b_view, const char* b_amount, const char* b_count);
    void show_lists(bool lists);
    void drill_down(forms::StringGrid& grid, bool debit_list);

    Program& prog;
};
