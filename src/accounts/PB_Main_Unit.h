/*
 * Declares the phone book's main window: its controls, the query behind the grid and a second
 * query for deleting. The controls are members built with their parent, so declaration order
 * matters: a group box or menu must stand before the items placed in it. The list query and its
 * reload method are public because the contact editor uses them after a save.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// The phone book's contact list, with its search by family name, company or name.
class TfrmPB_Main final : public forms::Form {
public:
    explicit TfrmPB_Main(Program& prog);

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbFname { GroupBox1, "rbFname" };
    forms::Edit txtFname { GroupBox1, "txtFname" };
    forms::Button btnClearFname { GroupBox1, "btnClearFname" };
    forms::RadioButton rbCompany { GroupBox1, "rbCompany" };
    forms::Edit txtCompany { GroupBox1, "txtCompany" };
    forms::Button btnClearCompany { GroupBox1, "btnClearCompany" };
    forms::RadioButton rbName { GroupBox1, "rbName" };
    forms::Edit txtName { GroupBox1, "txtName" };
    forms::Button btnClearName { GroupBox1, "btnClearName" };
    forms::Button btnSearch { GroupBox1, "btnSearch" };
    forms::Button btnShowAll { GroupBox1, "btnShowAll" };
    forms::MainMenu MainMenu1 { *this, "MainMenu1" };
    // Adding sits in the main menu, while edit and delete sit in the grid's popup because they act
    // on the current row.
    forms::MenuItem mnuPersons { MainMenu1, "mnuPersons" };
    forms::MenuItem mnuAdd { mnuPersons, "mnuAdd" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuEdit { PopupMenu1, "mnuEdit" };
    forms::MenuItem mnuDelete { PopupMenu1, "mnuDelete" };

    db::Query adoqPB;
    // Runs the delete, leaving the list and its current row untouched until the reload.
    db::Query adoqTemp;

    void init_adoqPB();

    void FormShow();
    void btnSearchClick();
    void btnShowAllClick();
    void mnuAddClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(forms::GridColumn* column);

private:
    void lay_out();
    void wire_events();
    // Enables the box and clear button of the given radio button and disables the other two pairs.
    void choose_search(forms::RadioButton& radio);

    Program& prog;
};
