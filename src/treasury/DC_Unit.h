#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>

class Program;

// The cheque books of one bank account, opened from the bank window for that account:
// a new book comes with one blank leaf per serial.
class TfrmDC final : public forms::Form {
public:
    explicit TfrmDC(Program& prog);

    std::string strBID;    // the bank account's id, set before the window is shown
    std::string strDCID;   // the book chosen in the list; empty when none is

    db::Query adoqDC;

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblDCName { GroupBox1, "lblDCName" };
    forms::Edit txtDCName { GroupBox1, "txtDCName" };
    forms::Label lblFirstSerial { GroupBox1, "lblFirstSerial" };
    forms::Edit txtFirstSerial { GroupBox1, "txtFirstSerial" };
    forms::Label lblPCount { GroupBox1, "lblPCount" };
    forms::Edit txtPCount { GroupBox1, "txtPCount" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::CheckBox chkActive { GroupBox1, "chkActive" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDelete { *this, "btnDelete" };
    forms::Button btnCheqs { *this, "btnCheqs" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void DBGrid1CellClick();
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnCheqsClick();

private:
    void lay_out();
    void wire_events();
    void init_adoqDC();
    bool check_and_showwarning();
    void update_dc();
    void insert_into_dc();
    void insert_into_pcheq(std::int64_t dcid, std::int64_t first, std::int64_t count);

    Program& prog;
};
