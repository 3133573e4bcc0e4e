#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>

class Program;

// The phone book's contact editor: a new contact, or the one being edited.
class TfrmPB_Persons final : public forms::Form {
public:
    explicit TfrmPB_Persons(Program& prog);

    // The contact being edited; 0 while the next save adds a new one.
    std::int64_t intID = 0;

    forms::Edit txtFname { *this, "txtFname" };
    forms::Edit txtName { *this, "txtName" };
    forms::Edit txtCompany { *this, "txtCompany" };
    forms::Edit txtPost { *this, "txtPost" };
    forms::Memo memAddress { *this, "memAddress" };
    forms::Edit txtMobile { *this, "txtMobile" };
    forms::Edit txtWork { *this, "txtWork" };
    forms::Edit txtHome { *this, "txtHome" };
    forms::Edit txtFax { *this, "txtFax" };
    forms::Edit txtOther { *this, "txtOther" };
    forms::Edit txtEmail { *this, "txtEmail" };
    forms::Edit txtWebsite { *this, "txtWebsite" };
    forms::Button btnSave { *this, "btnSave" };

    db::Query adoqTemp;

    // Fills the boxes from the current contact of a list and edits it at the next save.
    void edit_contact(db::Query& list);

    void FormShow();
    void btnSaveClick();

private:
    void lay_out();
    void wire_events();
    void clear_boxes();

    Program& prog;
};
