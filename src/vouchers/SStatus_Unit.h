#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/VoucherList_Unit.h"

class Program;

// The status list: every voucher of the year coloured by its state, reloaded whenever the
// window comes back to the front; a double click opens the voucher.
class TfrmSStatus final : public forms::Form {
public:
    explicit TfrmSStatus(Program& prog);

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbFirst { GroupBox1, "rbFirst" };
    forms::RadioButton rbLast { GroupBox1, "rbLast" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query adoqSStatus;

    void FormShow();
    void FormActivate();
    void FormKeyDown(forms::KeyEvent& e);

private:
    void lay_out();
    void wire_events();

    Program& prog;
    VoucherList list;
};
