#pragma once

#include "accounts/ChartEditors.h"
#include "accounts/EditorCommands.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>
#include <vector>

class Program;

// The subsidiary accounts editor: the subsidiary accounts of each general account with
// their flags and the detail-account groups they accept. Voucher entry opens it with F12.
class TfrmMoein final : public forms::Form {
public:
    explicit TfrmMoein(Program& prog);

    bool intFromSanad = false;   // opened from voucher entry: a saved code goes back into its row

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::Label Label3 { *this, "Label3" };
    forms::Label Label4 { *this, "Label4" };
    forms::ComboBox cmbKNo { *this, "cmbKNo" };
    forms::ComboBox cmbKName { *this, "cmbKName" };
    forms::ComboBox cmbMNo { *this, "cmbMNo" };
    forms::ComboBox cmbMName { *this, "cmbMName" };
    forms::CheckBox chkTafsil { *this, "chkTafsil" };
    forms::CheckBox chkActive { *this, "chkActive" };
    forms::CheckBox chkExpire { *this, "chkExpire" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbTeydoreh { GroupBox1, "rbTeydoreh" };
    forms::RadioButton rbPayandoreh { GroupBox1, "rbPayandoreh" };
    forms::GroupBox GroupBox2 { *this, "GroupBox2" };
    forms::CheckListBox clbTg { GroupBox2, "clbTg" };
    forms::Button btnTgAll { GroupBox2, "btnTgAll" };
    forms::Button btnTgNone { GroupBox2, "btnTgNone" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Panel Panel1 { *this, "Panel1" };
    forms::RadioButton RadioButton1 { Panel1, "RadioButton1" };
    forms::RadioButton RadioButton2 { Panel1, "RadioButton2" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDelete { *this, "btnDelete" };
    forms::Button btnSelect { *this, "btnSelect" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDelete { PopupMenu1, "mnuDelete" };
    forms::MenuItem mnuSelect { PopupMenu1, "mnuSelect" };
    db::Query adoqMoein;

    // Proposes the next code of the general account in cmbKNo into cmbMNo, selected.
    void ret_Max_kolno();
    // Loads a subsidiary account into the editor with its general account, as the list
    // dialog hands one over.
    void load_from_list(const std::string& kol, const std::string& moein);

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnSelectClick();
    void BitBtn1Click();
    void DBGrid1CellClick();

private:
    editor_commands::Commands commands();
    void lay_out();
    void wire_events();
    // The general account typed or chosen; by_name looks it up by its exact title.
    void choose_kol(bool by_name, bool focus_moein);
    // The subsidiary account of the code (or exact title) in the boxes.
    void choose_moein(bool by_name, bool focus_name);
    void show_moein(const std::vector<std::string>& row);   // M#, MName, Have, scope, active, expire
    void reset_moein();
    void load_grid();
    bool kol_chosen() const;

    chart_editors::GroupList m_groups { clbTg, {} };
    bool m_sort_ascending = true;
    Program& prog;
};
