#pragma once

#include "accounts/GroupEditors.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The detail-account groups editor: code and title of each group, with the lists of the
// subsidiary accounts that accept a group and of its members. Made for one use.
class TfrmTg final : public forms::Form {
public:
    explicit TfrmTg(Program& prog);

    // The menu item: creates the editor, shows it modally and frees it.
    static void open_for_one_use(Program& prog);

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::Edit txtId { *this, "txtId" };
    forms::Edit txtTgname { *this, "txtTgname" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDelet { *this, "btnDelet" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnCancel { *this, "btnCancel" };
    forms::Button btnMoein { *this, "btnMoein" };
    forms::Button btnTafsil { *this, "btnTafsil" };
    forms::Button btnRiztafsil { *this, "btnRiztafsil" };
    forms::Edit Edit1 { *this, "Edit1" };   // the member list's level: "1" or "2"
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDelete { PopupMenu1, "mnuDelete" };
    db::Query adoqTg;

    void FormShow();
    void btnNewClick();
    void btnSaveClick();
    void btnDeletClick();
    void btnMoeinClick();
    void btnTafsilClick(const std::string& level);
    void DBGrid1CellClick();

private:
    group_editors::Commands commands();
    void lay_out();
    void wire_events();
    void load_grid();
    // The group in the boxes exists; otherwise the user has been told.
    bool group_chosen(const char* empty_warning);

    Program& prog;
};
