#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The subsidiary accounts that accept one detail-account group, with their print.
class TfrmTgRelatedMoeins final : public forms::Form {
public:
    explicit TfrmTgRelatedMoeins(Program& prog);

    std::string tgid;     // the group in the groups editor's boxes
    std::string tgname;

    forms::Label lblCaption { *this, "lblCaption" };
    forms::Label lblGroup { *this, "lblGroup" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnPrint { *this, "btnPrint" };
    forms::Button btnCancel { *this, "btnCancel" };
    db::Query adoqList;

    // Loads the list of the group; false when no subsidiary account accepts it.
    bool load();
    void FormShow();
    void btnPrintClick();

private:
    void lay_out();
    void wire_events();
    Program& prog;
};
