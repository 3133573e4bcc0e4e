#pragma once

#include "accounts/ChartEditors.h"
#include "accounts/GroupEditors.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <memory>

class Program;

// The account groups editor: code, title and kind of the groups general accounts fall in.
// Made for one use by its opener and freed when it closes.
class TfrmGrp final : public forms::Form {
public:
    explicit TfrmGrp(Program& prog);

    // The menu item: creates the editor, shows it modally and frees it.
    static void open_for_one_use(Program& prog);

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::ComboBox cmbNo { *this, "cmbNo" };
    forms::ComboBox cmbNmame { *this, "cmbNmame" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbTaraznameh { GroupBox1, "rbTaraznameh" };
    forms::RadioButton rbSood { GroupBox1, "rbSood" };
    forms::RadioButton rbEntezamy { GroupBox1, "rbEntezamy" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDelete { *this, "btnDelete" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnCancel { *this, "btnCancel" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDelete { PopupMenu1, "mnuDelete" };
    db::Query adoqGrp;
    db::Query adoqTemp;

    void FormShow();
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void cmbNoKeyPress(forms::KeyPressEvent& e);
    void cmbNoSelect();
    void cmbNmameSelect();
    void DBGrid1CellClick();

private:
    group_editors::Commands commands();
    void lay_out();
    void wire_events();
    void load_lists();
    void show_kind(int gtype);
    int checked_kind() const;   // -1 when none
    void load_row(const std::vector<std::string>& row);

    std::vector<std::string> m_codes;   // at the index of their titles
    Program& prog;
};
