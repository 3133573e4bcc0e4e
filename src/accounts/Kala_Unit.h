/*
 * Declares the goods and services window: its controls, the two queries it reads through and the
 * handlers wired to the controls. Most handlers pass straight on to records, which holds the logic
 * for coded tables, so a change to saving or deleting belongs there and not in this class.
 */
#pragma once

#include "accounts/CodedRecords.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// Goods and services that invoices sell, keyed by the code typed in the code box.
class TfrmKala final : public forms::Form {
public:
    explicit TfrmKala(Program& prog);

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::Label Label3 { *this, "Label3" };
    forms::Label Label4 { *this, "Label4" };
    forms::Label Label5 { *this, "Label5" };
    forms::Edit txtCode { *this, "txtCode" };
    forms::ComboBox cmbName { *this, "cmbName" };
    forms::ComboBox cmbUnit { *this, "cmbUnit" };
    forms::Edit txtDes { *this, "txtDes" };
    forms::Edit txtTafsil { *this, "txtTafsil" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDel { *this, "btnDel" };
    forms::Button btnExit { *this, "btnExit" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDel { PopupMenu1, "mnuDel" };
    // A second menu, for the unit box alone; the commands of the form are in PopupMenu1.
    forms::PopupMenu PopupMenu2 { *this, "PopupMenu2" };
    forms::MenuItem mnuUnits { PopupMenu2, "mnuUnits" };

    // Stays open behind the grid, so other lookups must not reuse it.
    db::Query adoqKala;
    // For short reads, shared with records; nothing may count on its contents after another call.
    db::Query adoqTemp;

    // The loaders: the grid ordered by a column, the unit list, the name list.
    void init_adoqKala(const std::string& order_by = "kname");
    void init_cmbUnit();
    void init_cmbName();

    void FormShow();
    void btnNewClick();
    void btnSaveClick();
    void btnDelClick();
    void btnExitClick();
    void mnuUnitsClick();
    void txtCodeKeyPress(forms::KeyPressEvent& e);
    void cmbNameKeyPress(forms::KeyPressEvent& e);
    void cmbNameSelect();
    void cmbUnitKeyPress(forms::KeyPressEvent& e);
    void txtDesKeyPress(forms::KeyPressEvent& e);
    void txtTafsilKeyPress(forms::KeyPressEvent& e);
    void DBGrid1CellClick(forms::GridColumn* column);
    void DBGrid1TitleClick(forms::GridColumn* column);

private:
    CodedRecords::Commands commands();
    void lay_out();
    void wire_events();

    Program& prog;
    // Must stay below the controls and queries: members are built in the order declared, and this
    // one takes references to them.
    CodedRecords records;
};
