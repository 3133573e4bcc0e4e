#pragma once

#include "accounts/PickLists.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// The detail editor's pick-from-list dialog (F8): every account of the editor's level,
// filtered by name; made for one use and freed when it closes.
class TfrmSubtafsil final : public forms::Form {
public:
    explicit TfrmSubtafsil(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::ComboBox cmbTno { GroupBox1, "cmbTno" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::Edit txtName { GroupBox1, "txtName" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnShowAll { *this, "btnShowAll" };
    forms::Panel Panel1 { *this, "Panel1" };
    forms::RadioButton rbFirst { Panel1, "rbFirst" };
    forms::RadioButton rbLast { Panel1, "rbLast" };
    forms::Button btnCancel { *this, "btnCancel" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuShowAll { PopupMenu1, "mnuShowAll" };
    db::Query adoqSub;

    void FormShow();
    void btnShowAllClick();
    void txtNameChange();
    // The current row goes into the detail editor and the dialog closes.
    void choose();

private:
    pick_lists::Controls controls();
    void lay_out();
    void wire_events();
    Program& prog;
};
