#pragma once

#include "accounts/PickLists.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// The subsidiary editor's list dialog: every subsidiary account with its general account,
// filtered by title; a choice loads the account into the editor.
class TfrmMoeinGrid2 final : public forms::Form {
public:
    explicit TfrmMoeinGrid2(Program& prog);

    forms::Label Label1 { *this, "Label1" };
    forms::ComboBox cmbMname { *this, "cmbMname" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnShowall { *this, "btnShowall" };
    forms::Button btnCancel { *this, "btnCancel" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuShowAll { PopupMenu1, "mnuShowAll" };
    db::Query adoqList;

    void FormShow();
    void cmbMnameChange();
    void btnShowallClick();
    // The current row goes into the subsidiary editor; the dialog closes when there is one.
    void choose();

private:
    pick_lists::Controls controls();
    void lay_out();
    void wire_events();
    Program& prog;
};
