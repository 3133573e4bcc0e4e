#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/ChequeLists.h"

class Program;

// The issued leaves a payment gives: leaves not yet given in another payment, chosen one by
// one; the choice stays with the picker until the save that links them.
class TfrmPCheqGrid final : public forms::Form {
public:
    explicit TfrmPCheqGrid(Program& prog);

    db::Query adoqPCheqs;

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnSelect { *this, "btnSelect" };
    forms::ListBox lstCHNo { *this, "lstCHNo" };
    forms::ListBox lstChIDs { *this, "lstChIDs" };
    forms::ListBox lstChPrices { *this, "lstChPrices" };
    forms::Button btnSubmit { *this, "btnSubmit" };
    forms::Button btnManagePCheqs { *this, "btnManagePCheqs" };

    void FormShow();
    void init_adoqPCheqs();
    void btnManagePCheqsClick();

    treasury::ChosenCheques& chosen() { return m_chosen; }

private:
    void wire_events();

    Program& prog;
    treasury::ChosenCheques m_chosen { lstChIDs, lstCHNo, lstChPrices };
};
