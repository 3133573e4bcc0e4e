/*
 * Declares the window that finds vouchers by secondary number, built from its own controls around
 * a VoucherList.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/VoucherList_Unit.h"

class Program;

// The vouchers of the year that carry a typed secondary number; a double click opens one.
class TfrmSecondaryShow final : public forms::Form {
public:
    explicit TfrmSecondaryShow(Program& prog);

    forms::Label lblSecondary { *this, "lblSecondary" };
    forms::Edit txtSecondary { *this, "txtSecondary" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbFirst { GroupBox1, "rbFirst" };
    forms::RadioButton rbLast { GroupBox1, "rbLast" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query adoqSecondary;

    void FormShow();
    void txtSecondaryKeyPress(forms::KeyPressEvent& e);

private:
    void lay_out();
    void wire_events();

    Program& prog;
    // Must stay declared after the controls and the query: members are built in declaration order,
    // and the constructor passes those to it.
    VoucherList list;
};
