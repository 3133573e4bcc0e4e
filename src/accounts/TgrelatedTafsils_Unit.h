#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The active members of one detail-account group at level 1 or 2, with their prints.
class TfrmTgrelatedTafsils final : public forms::Form {
public:
    explicit TfrmTgrelatedTafsils(Program& prog);

    std::string tgid;     // the group in the groups editor's boxes
    std::string tgname;
    std::string level = "1";   // the editor's Edit1

    forms::Label lblCaption1 { *this, "lblCaption1" };
    forms::Label lblCaption2 { *this, "lblCaption2" };
    forms::Label lblGroup { *this, "lblGroup" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::DBGrid DBGrid2 { *this, "DBGrid2" };
    forms::Button btnPrint1 { *this, "btnPrint1" };
    forms::Button btnPrint2 { *this, "btnPrint2" };
    forms::Button btnCancel { *this, "btnCancel" };
    db::Query adoqList;

    // Loads the members of the level; false when the group has none.
    bool load();
    void FormShow();
    void btnPrint1Click();
    void btnPrint2Click();

private:
    void lay_out();
    void wire_events();
    Program& prog;
};
