#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>
#include <vector>

class Program;

// The general accounts editor: code, title, group and nature of every general account.
// Voucher entry opens it with F12 and receives the code of an account created there.
class TfrmKol final : public forms::Form {
public:
    explicit TfrmKol(Program& prog);

    bool intFromSanad = false;   // opened from voucher entry: a new code goes back into its row

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::Label Label3 { *this, "Label3" };
    forms::ComboBox txtKNo { *this, "txtKNo" };
    forms::ComboBox txtKName { *this, "txtKName" };
    forms::ComboBox cmbGname { *this, "cmbGname" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton RadioButton3 { GroupBox1, "RadioButton3" };
    forms::RadioButton RadioButton4 { GroupBox1, "RadioButton4" };
    forms::RadioButton RadioButton5 { GroupBox1, "RadioButton5" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Panel Panel1 { *this, "Panel1" };
    forms::RadioButton RadioButton1 { Panel1, "RadioButton1" };
    forms::RadioButton RadioButton2 { Panel1, "RadioButton2" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDelet { *this, "btnDelet" };
    forms::Button btnSelect { *this, "btnSelect" };
    forms::Button btnShowall { *this, "btnShowall" };
    forms::Button BitBtn4 { *this, "BitBtn4" };
    forms::Button BitBtn2 { *this, "BitBtn2" };
    forms::Button BitBtn3 { *this, "BitBtn3" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDelete { PopupMenu1, "mnuDelete" };
    forms::MenuItem mnuShowAll { PopupMenu1, "mnuShowAll" };
    forms::MenuItem mnuSelect { PopupMenu1, "mnuSelect" };
    // The code and title boxes' own keys, searched before the window's.
    forms::PopupMenu PopupMenu2 { *this, "PopupMenu2" };
    forms::MenuItem mnuDrop { PopupMenu2, "mnuDrop" };
    forms::MenuItem mnuShortDelete { PopupMenu2, "mnuShortDelete" };
    forms::MenuItem mnuShortInsert { PopupMenu2, "mnuShortInsert" };
    db::Query adoqKol;

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnNewClick();
    void btnSaveClick();
    void btnDeletClick();
    void btnSelectClick();
    void btnShowallClick();
    void BitBtn2Click();   // the short insert
    void BitBtn3Click();   // the short delete
    void txtKNoKeyPress(forms::KeyPressEvent& e);
    void txtKNoSelect();
    void txtKNameSelect();
    void DBGrid1CellClick();
    void DBGrid1TitleClick(forms::GridColumn* column);

private:
    void lay_out();
    void wire_events();
    void load_groups();
    void load_lists();
    void load_grid(const std::string& order);
    void show_account(const std::vector<std::string>& row);   // K#, KName, mah, g#
    void show_nature(int mah);
    int checked_nature() const;   // -1 when none
    std::int64_t chosen_group() const;

    std::vector<std::int64_t> m_group_codes;   // at the index of their titles in cmbGname
    bool m_sort_ascending = true;
    Program& prog;
};
