#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// Chooses the bank account a received cheque is handed to for collection.
class TfrmBankGridVagozar final : public forms::Form {
public:
    explicit TfrmBankGridVagozar(Program& prog);

    std::string strCHID;   // the cheque, set before the window is shown

    db::Query adoqBank;

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnOk { *this, "btnOk" };
    forms::Button btnCancel { *this, "btnCancel" };

    void FormShow();
    void btnOkClick();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
