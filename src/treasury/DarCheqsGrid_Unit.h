#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/ChequeLists.h"

class Program;

// The cheques the firm receives: registered, handed to a bank for collection, cleared
// and deleted. The main window keeps one for the whole run; the receipts' picker opens
// one of its own.
class TfrmDarCheqsGrid final : public forms::Form {
public:
    explicit TfrmDarCheqsGrid(Program& prog);

    db::Query adoqCheqs;

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbAll { GroupBox1, "rbAll" };
    forms::RadioButton rbRegistered { GroupBox1, "rbRegistered" };
    forms::RadioButton rbReceived { GroupBox1, "rbReceived" };
    forms::RadioButton rbPaid { GroupBox1, "rbPaid" };
    forms::RadioButton rbCollecting { GroupBox1, "rbCollecting" };
    forms::RadioButton rbBounced { GroupBox1, "rbBounced" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnRegister { *this, "btnRegister" };
    forms::Button btnHandOver { *this, "btnHandOver" };
    forms::Button btnPass { *this, "btnPass" };
    forms::Button btnBounce { *this, "btnBounce" };
    forms::Button btnDelete { *this, "btnDelete" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void init_adoqCheqs();
    void btnRegisterClick();
    void btnHandOverClick();
    void btnPassClick();
    void btnDeleteClick();

private:
    void lay_out();
    void wire_events();

    Program& prog;
    treasury::ChequeList m_list;
};
