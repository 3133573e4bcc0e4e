#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// The general account codes of notes receivable and notes payable. A change is stored at
// once and read by the main window at the next start.
class TfrmDarPar final : public forms::Form {
public:
    explicit TfrmDarPar(Program& prog);

    db::Query adoqDarPar;

    forms::Label lblTitle { *this, "lblTitle" };
    forms::Label lblDar { *this, "lblDar" };
    forms::Edit txtDar { *this, "txtDar" };
    forms::Label lblPar { *this, "lblPar" };
    forms::Edit txtPar { *this, "txtPar" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnExit { *this, "btnExit" };

    void btnSaveClick();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
