#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/ChequeLists.h"

class Program;

// The received cheques a receipt takes in or a payment pays out: the user adds them one by
// one to the chosen list, which stays with the picker until the save that links them.
class TfrmCheqGrid final : public forms::Form {
public:
    explicit TfrmCheqGrid(Program& prog);

    // 2: cheques to take in (registered, not yet received); 1: cheques to pay out
    // (received). Set before the picker is shown.
    int intTasviehKind = 2;

    db::Query adoqCheqs;

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnSelect { *this, "btnSelect" };
    forms::ListBox lstCHNo { *this, "lstCHNo" };
    forms::ListBox lstChIDs { *this, "lstChIDs" };
    forms::ListBox lstChPrices { *this, "lstChPrices" };
    forms::Button btnSubmit { *this, "btnSubmit" };
    forms::Button btnManagePCheqs { *this, "btnManagePCheqs" };

    void FormShow();
    void init_adoqCheqs();
    void btnManagePCheqsClick();

    treasury::ChosenCheques& chosen() { return m_chosen; }
    // The status the listed cheques have: what a save may move them from.
    int listed_status() const { return intTasviehKind == 1 ? 1 : 0; }

private:
    void wire_events();

    Program& prog;
    treasury::ChosenCheques m_chosen { lstChIDs, lstCHNo, lstChPrices };
};
