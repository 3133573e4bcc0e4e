#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The activity log viewer: every row of the log, read once when the window opens, then
// filtered and sorted in memory.
class TfrmLogger final : public forms::Form {
public:
    explicit TfrmLogger(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::CheckBox chkDate { GroupBox1, "chkDate" };
    forms::MaskEdit mskDate1 { GroupBox1, "mskDate1" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::MaskEdit mskDate2 { GroupBox1, "mskDate2" };
    forms::CheckBox chkSanad { GroupBox1, "chkSanad" };
    forms::Edit txtSanad1 { GroupBox1, "txtSanad1" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::Edit txtsanad2 { GroupBox1, "txtsanad2" };
    forms::CheckBox chkId { GroupBox1, "chkId" };
    forms::Edit txtId { GroupBox1, "txtId" };
    forms::CheckBox chkSystem { GroupBox1, "chkSystem" };
    forms::Edit txtSystem { GroupBox1, "txtSystem" };
    forms::CheckBox chkDes { GroupBox1, "chkDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Button btnShow { GroupBox1, "btnShow" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };

    db::Query adoqLogger;

    // Rebuilds the filter from the ticked boxes and switches it on; false when a voucher
    // box holds no number, which is refused and leaves the filter as it was.
    bool apply_filter();

    void FormShow();
    void btnShowClick();
    void DBGrid1TitleClick(forms::GridColumn* column);

private:
    void lay_out();
    void wire_events();
    void layout();
    // A filter box: Enter applies and moves on; the arrows move as the table of keys says.
    struct Moves {
        forms::Control* enter = nullptr;
        forms::Control* down = nullptr;
        forms::Control* right = nullptr;
        forms::Control* left = nullptr;
    };
    void wire_box(forms::Edit& box, Moves moves);
    void wire_check(forms::CheckBox& check, forms::Edit& first_box);

    // One switch for the whole run: the next title click sorts ascending when set.
    bool boolAscending = true;
    Program& prog;
};
