/*
 * Declares the customer form as a set of controls and two queries, with a CodedRecords member that
 * its public handlers pass their work to. The order of the members matters, because that last
 * object is built from the ones above it.
 */
#pragma once

#include "accounts/CodedRecords.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// Invoice customers, persons and firms, keyed by the code typed in the code box.
class TfrmCust final : public forms::Form {
public:
    explicit TfrmCust(Program& prog);

    forms::Label Label1 { *this, "Label1" };
    forms::Label Label2 { *this, "Label2" };
    forms::Label Label3 { *this, "Label3" };
    forms::Label Label4 { *this, "Label4" };
    forms::Label Label5 { *this, "Label5" };
    forms::Label Label6 { *this, "Label6" };
    forms::Label Label7 { *this, "Label7" };
    forms::Label Label8 { *this, "Label8" };
    forms::Edit txtCode { *this, "txtCode" };
    forms::Edit txtECode { *this, "txtECode" };
    forms::ComboBox cmbName { *this, "cmbName" };
    forms::Edit txtTel { *this, "txtTel" };
    forms::Edit txtFax { *this, "txtFax" };
    forms::Edit txtAddr { *this, "txtAddr" };
    forms::Edit txtDes { *this, "txtDes" };
    forms::Edit txtTafsil { *this, "txtTafsil" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDel { *this, "btnDel" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnHamsan { *this, "btnHamsan" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuNew { PopupMenu1, "mnuNew" };
    forms::MenuItem mnuSave { PopupMenu1, "mnuSave" };
    forms::MenuItem mnuDel { PopupMenu1, "mnuDel" };

    db::Query adoqCust;
    db::Query adoqTemp;

    // The default sorts by name; a caller passes another column name to order the grid
    // differently.
    void init_adoqCust(const std::string& order_by = "khname");
    void init_cmbName();

    void FormShow();
    void btnNewClick();
    void btnSaveClick();
    void btnDelClick();
    void btnExitClick();
    void txtCodeKeyPress(forms::KeyPressEvent& e);
    void cmbNameSelect();
    void DBGrid1CellClick(forms::GridColumn* column);
    void DBGrid1TitleClick(forms::GridColumn* column);

private:
    // Returns a bundle made from the buttons and menu items above, so it can be called only once
    // those are built.
    CodedRecords::Commands commands();
    void lay_out();
    void wire_events();

    Program& prog;
    // Must stay below the boxes and both queries: its constructor receives them, and members are
    // initialized in declaration order whatever the initializer list says. Being last, it is also
    // destroyed first, while they still exist.
    CodedRecords records;
};
