#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/RangePicker_Unit.h"

class Program;

// Moves one voucher to another place in the year's sequence; the vouchers between make
// room, in the book, its invoices and the sibling cheque book alike.
class TfrmChangeSno final : public forms::Form {
public:
    explicit TfrmChangeSno(Program& prog);

    forms::Label lblFrom { *this, "lblFrom" };
    forms::Edit txtFrom { *this, "txtFrom" };
    forms::Label lblUntil { *this, "lblUntil" };
    forms::Edit txtUntil { *this, "txtUntil" };
    forms::Button btnDo { *this, "btnDo" };
    forms::GroupBox grpGoTo { *this, "grpGoTo" };
    forms::RadioButton rbfirst { grpGoTo, "rbfirst" };
    forms::RadioButton rbLast { grpGoTo, "rbLast" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnClose { *this, "btnClose" };
    db::Query adoqTemp;

    void btnDoClick();

private:
    void lay_out();
    void wire_events();
    void move(std::int64_t from, std::int64_t until);

    RangePicker picker;
    Program& prog;
};
