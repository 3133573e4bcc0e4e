#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The fiscal-year window: changes the workplace's current fiscal year and switches to
// another workplace, which takes a new start of the program.
class TfrmCurrentYear final : public forms::Form {
public:
    explicit TfrmCurrentYear(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::ComboBox cmbWorkplace { GroupBox1, "cmbWorkplace" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::Edit txtYear { GroupBox1, "txtYear" };
    // The up-down beside the year: one button each way.
    forms::Button UpDown1Up { GroupBox1, "UpDown1Up" };
    forms::Button UpDown1Down { GroupBox1, "UpDown1Down" };
    forms::Button btnChange { *this, "btnChange" };
    forms::Button btnExit { *this, "btnExit" };

    db::Query adoqTemp;

    // The years the up-down reaches: from 1380 to at least next year.
    int first_year() const { return 1380; }
    int last_year() const;

    void FormShow();
    void FormActivate();
    void btnChangeClick();
    void txtYearKeyPress(forms::KeyPressEvent& e);
    void btnExitClick();
    void UpDown1Click(bool up);

    // Makes the fiscal year stored in the workplace's settings the session's, as a change
    // of year does: after a restore the database may hold another year than the one read
    // at start.
    void take_stored_year();

private:
    void lay_out();
    void wire_events();
    int current_persian_year() const;
    void change_year();
    std::string stored_year();
    // The session's year: the main window's field and status panel, voucher entry's mask.
    void take_year(const std::string& code);
    void switch_workplace();

    int intWorkplaceIndex = -1;   // the workplace selected when the window was shown
    Program& prog;
};
