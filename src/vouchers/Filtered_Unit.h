/*
 * Declares a window made of a grid, a panel of totals, three buttons and a query of its own. Each
 * control names its parent as it is constructed.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>

class Program;

// The lines the line filter found, with their debit and credit totals and the balance.
class TfrmFiltered final : public forms::Form {
public:
    explicit TfrmFiltered(Program& prog);

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    // Must stay above the boxes and labels that name it as parent, because members are built in
    // declaration order.
    forms::Panel Panel1 { *this, "Panel1" };
    forms::Edit txtBed_Sum { Panel1, "txtBed_Sum" };
    forms::Edit txtBes_sum { Panel1, "txtBes_sum" };
    forms::Label lblBd { Panel1, "lblBd" };
    forms::Edit txtbd { Panel1, "txtbd" };
    forms::Label lblBs { Panel1, "lblBs" };
    forms::Edit txtbs { Panel1, "txtbs" };
    forms::Edit txtsum { Panel1, "txtsum" };
    forms::Label lblSide { Panel1, "lblSide" };
    forms::Button btnFilter { *this, "btnFilter" };
    forms::Button BitBtn2 { *this, "BitBtn2" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    db::Query adoqFiltered;

    void totals_changed();
    void btnFilterClick();
    void BitBtn2Click();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};
