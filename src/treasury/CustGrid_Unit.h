#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// The suite's counterparties, searched by name, for one side of a receipt or payment. The
// window lives for the whole run; its sort direction carries over from one use to the next.
class TfrmCustGrid final : public forms::Form {
public:
    explicit TfrmCustGrid(Program& prog);

    // 16: the receiver's side, 17: the payer's; 0 while the picker is closed.
    int intFormKind = 0;

    db::Query adoqCust;

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblCName { GroupBox1, "lblCName" };
    forms::ComboBox cmbCName { GroupBox1, "cmbCName" };
    forms::Button btnShowAll { GroupBox1, "btnShowAll" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuShowAll { PopupMenu1, "mnuShowAll" };

    void FormShow();
    void cmbCNameChange();
    void btnShowAllClick();
    // Puts the current row into the side of the receipts window that opened the picker.
    void choose_current();

private:
    void lay_out();
    void wire_events();

    Program& prog;
    bool m_ascending = false;
};
