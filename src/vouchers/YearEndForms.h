#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <exception>
#include <string>

class Program;

// Enter in the date box of a year-end posting: an untouched box takes today's date, a
// valid date moves on to `next`, any other date is refused with its text selected.
void posting_date_key(forms::Form& form, forms::MaskEdit& box, forms::Edit& next, forms::KeyPressEvent& e);

// The window that asks which fiscal year a closing or opening voucher is for. When its
// checks pass it closes and hands the chosen year to its voucher window, which is shown
// once this one is off the screen.
class YearChoiceForm : public forms::Form {
public:
    YearChoiceForm(Program& prog, std::string name, const std::string& heading, const std::string& label);

    // Shows the window modally, then the voucher window when the user's choice passed.
    void show_choice();

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::ComboBox cmbCurrYear { GroupBox1, "cmbCurrYear" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::Button BitBtn2 { *this, "BitBtn2" };
    db::Query adoqTemp;

    void init_combo();

protected:
    // The opening list offers the year after the last one as well.
    virtual bool offers_next_year() const = 0;
    virtual void show_voucher_window(const std::string& year) = 0;
    virtual void BitBtn1Click() = 0;

    // The code of the selected year, empty when the list is empty.
    std::string chosen_code() const;
    // Empty list and a year other than the current one: the refusals both windows share.
    bool year_refused();
    bool year_has(const std::string& year, const std::string& condition);
    void refuse(const std::string& text, ui::MessageKind kind);
    // The checks passed: the window closes and the voucher window follows it.
    void hand_over();

    Program& prog;

private:
    std::string m_hand_over;
};

// The window that takes a closing or opening voucher's date and descriptions.
class YearVoucherForm : public forms::Form {
public:
    YearVoucherForm(Program& prog, std::string name, const std::string& heading);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblSDate { GroupBox1, "lblSDate" };
    forms::MaskEdit txtSDate { GroupBox1, "txtSDate" };
    forms::Label lblSDes { GroupBox1, "lblSDes" };
    forms::Edit txtSDes { GroupBox1, "txtSDes" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Button BitBtn1 { GroupBox1, "BitBtn1" };

    // The fiscal-year code the voucher is written for.
    std::string strSyear;

    void FormActivate();
    void txtSDateKeyPress(forms::KeyPressEvent& e);
    void txtSDesKeyPress(forms::KeyPressEvent& e);
    void txtDesKeyPress(forms::KeyPressEvent& e);

protected:
    // The three boxes filled, else the refusal with the focus on the box.
    bool entries_given();
    // What the failure was, as a plain box shows it.
    static std::string failure_text(const std::exception& e);
    void lay_out(forms::Button& cancel);

    Program& prog;
};
