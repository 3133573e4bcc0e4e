#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The standard description picker: the descriptions of one account, one of which the
// user chooses for a voucher row.
class TfrmDesSelect final : public forms::Form {
public:
    explicit TfrmDesSelect(Program& prog);

    // The account whose descriptions are listed.
    std::string KNo;
    std::string MNo;
    // The description chosen at the last showing; empty when it closed without a choice.
    // Voucher entry writes it into its current row when the picker returns Ok.
    std::string strDes;

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnCancel { *this, "btnCancel" };

    db::Query adoqDes;

    void init_adoqDes();

    void FormShow();
    void DBGrid1DblClick();
    void DBGrid1KeyPress(forms::KeyPressEvent& e);
    void btnCancelClick();

private:
    void lay_out();
    void wire_events();
    void choose();

    Program& prog;
};
