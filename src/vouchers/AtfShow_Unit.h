#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/VoucherList_Unit.h"

class Program;

// The vouchers of the year by reference number: a typed number opens its voucher at once;
// a double click opens the voucher of a row.
class TfrmAtfShow final : public forms::Form {
public:
    explicit TfrmAtfShow(Program& prog);

    forms::Label lblAtf { *this, "lblAtf" };
    forms::Edit txtAtf { *this, "txtAtf" };
    forms::Button btnShowSanad { *this, "btnShowSanad" };
    forms::Button btnShowAll { *this, "btnShowAll" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbFirst { GroupBox1, "rbFirst" };
    forms::RadioButton rbLast { GroupBox1, "rbLast" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query adoqAtf;

    void FormShow();
    void txtAtfKeyPress(forms::KeyPressEvent& e);
    void btnShowSanadClick();
    void btnShowAllClick();

private:
    void lay_out();
    void wire_events();

    Program& prog;
    VoucherList list;
};
