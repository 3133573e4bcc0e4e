/*
 * Declares the window for joining two vouchers: a RangePicker drives the list and the number
 * boxes, while the form itself chooses the main voucher and runs the merge.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/RangePicker_Unit.h"

#include <cstdint>

class Program;

// Joins two vouchers into one: the other voucher's lines follow the main voucher's, and
// the numbers above it close up.
class TfrmMergSanad final : public forms::Form {
public:
    explicit TfrmMergSanad(Program& prog);

    forms::Label lblHeading { *this, "lblHeading" };
    forms::Label lblNumbers { *this, "lblNumbers" };
    forms::Edit txtSanadno1 { *this, "txtSanadno1" };
    forms::Label lblAnd { *this, "lblAnd" };
    forms::Edit txtSanadno2 { *this, "txtSanadno2" };
    forms::Label lblMain { *this, "lblMain" };
    forms::RadioButton rbNo1 { *this, "rbNo1" };
    forms::RadioButton rbNo2 { *this, "rbNo2" };
    // Hidden boxes with the numbers of the main and the other voucher, filled when btnDel is
    // pressed.
    forms::Edit txtMainSanad { *this, "txtMainSanad" };
    forms::Edit txtNoneMainSanad { *this, "txtNoneMainSanad" };
    forms::Button btnDel { *this, "btnDel" };
    forms::CheckBox chkShowAll { *this, "chkShowAll" };
    forms::GroupBox grpGoTo { *this, "grpGoTo" };
    forms::RadioButton rbfirst { grpGoTo, "rbfirst" };
    forms::RadioButton rbLast { grpGoTo, "rbLast" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    db::Query adoqTemp;

    void btnDelClick();

private:
    void lay_out();
    void wire_events();
    void merge(std::int64_t main, std::int64_t other);

    // Keeps references to the controls and the query above and uses them in its constructor.
    // Members are built in declaration order, so it must stay below them.
    RangePicker picker;
    Program& prog;
};
