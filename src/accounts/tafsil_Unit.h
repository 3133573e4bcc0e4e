#pragma once

#include "accounts/ChartEditors.h"
#include "accounts/EditorCommands.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>
#include <vector>

class Program;

// The detail accounts editor, one level (1 to 8) at a time: each account with its flags,
// the groups it belongs to and, when it takes accounts of the next level, the groups it
// relates to. Voucher entry opens it with F12 and receives a new level-1 or 2 code.
class TfrmTafsil final : public forms::Form {
public:
    explicit TfrmTafsil(Program& prog);

    bool intFromSanad = false;   // opened from voucher entry: a new level-1 or 2 code goes back
    std::int16_t intTLevel = 1;
    forms::Label lblLevel { *this, "lblLevel" };

    forms::Label lblHeading { *this, "lblHeading" };
    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::ComboBox cmbTno { *this, "cmbTno" };
    forms::ComboBox cmbTname { *this, "cmbTname" };
    forms::CheckBox chkTafsil { *this, "chkTafsil" };
    forms::CheckBox chkActive { *this, "chkActive" };
    forms::CheckBox chkPrefix { *this, "chkPrefix" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::CheckListBox clbTg { GroupBox1, "clbTg" };
    forms::Button btnTgAll { GroupBox1, "btnTgAll" };
    forms::Button btnTgNone { GroupBox1, "btnTgNone" };
    forms::GroupBox GroupBox2 { *this, "GroupBox2" };
    forms::CheckListBox clbTg2 { GroupBox2, "clbTg2" };
    forms::Button btnTg2All { GroupBox2, "btnTg2All" };
    forms::Button btnTg2None { GroupBox2, "btnTg2None" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnSelect { *this, "btnSelect" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDelete { *this, "btnDelete" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnSelectTafsils { *this, "btnSelectTafsils" };
    forms::Button btnSaveTafsilGroups { *this, "btnSaveTafsilGroups" };
    forms::Button btnSelectRizTafsils { *this, "btnSelectRizTafsils" };
    forms::Button btnSaveRizTafsilGroups { *this, "btnSaveRizTafsilGroups" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDelete { PopupMenu1, "mnuDelete" };
    forms::MenuItem mnuSelect { PopupMenu1, "mnuSelect" };
    forms::PopupMenu PopupMenu2 { *this, "PopupMenu2" };
    forms::MenuItem mnuDrop { PopupMenu2, "mnuDrop" };
    db::Query adoqTafsil;

    // The level every statement of the editor and its companions uses.
    int level() const;
    // Loads the account of that code at this level; false when there is none.
    bool load_account(const std::string& code);

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnSelectClick();
    void btnSelectTafsilsClick();
    void btnSaveGroupsClick();
    void DBGrid1CellClick();

private:
    editor_commands::Commands commands();
    void lay_out();
    void wire_events();
    void apply_layout(int level);
    void load_grid(const std::string& order);
    void clear_form();
    void propose_code(bool ask_prefix);
    void log(const std::string& event, const std::string& code, const std::string& name);
    void show_row(const std::vector<std::string>& row);   // T#, TName, Have, active

    chart_editors::GroupList m_groups { clbTg, {} };
    chart_editors::GroupList m_relations { clbTg2, {} };
    Program& prog;
};
