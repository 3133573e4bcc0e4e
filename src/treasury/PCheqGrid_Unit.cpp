/*
 * Offers the pcheq rows that can still be used in a payment, for the user to choose from. The list
 * is read afresh each time the form is shown and after a visit to the bank window, while m_chosen
 * is given the grid, the query and the buttons for choosing.
 */
#include "treasury/PCheqGrid_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/Banks_Unit.h"
#include "treasury/TreasuryTexts.h"

namespace tx = treasury_texts;

TfrmPCheqGrid::TfrmPCheqGrid(Program& prog)
    : forms::Form(prog.services, "frmPCheqGrid")
    , adoqPCheqs(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::pcheqGridCaption);
    DBGrid1.add_column("ch#", tx::colChNo, 90);
    DBGrid1.add_column("edate", tx::colEDate, 80);
    DBGrid1.add_column("price", tx::colPrice, 100).set_display_format("#,##0");
    DBGrid1.add_column("vajh", tx::colVajh, 140);
    DBGrid1.add_column("dcname", tx::colDCName, 140);
    DBGrid1.set_width(560);
    m_chosen.set_up(*this, DBGrid1, adoqPCheqs, btnSelect, btnSubmit, btnManagePCheqs, "price");
    wire_events();
}

void TfrmPCheqGrid::wire_events()
{
    on_show = [this] { FormShow(); };
    btnManagePCheqs.on_click = [this] { btnManagePCheqsClick(); };
}

void TfrmPCheqGrid::FormShow()
{
    init_adoqPCheqs();
}

// A row is offered when its status is 1 and no pcheqtasvieh row refers to it. Both dc and pcheq
// have a des column, so each gets its own alias. The inner joins leave out a row whose dc or bank
// entry does not exist.
void TfrmPCheqGrid::init_adoqPCheqs()
{
    adoqPCheqs.close();
    adoqPCheqs.sql().clear();
    adoqPCheqs.sql().add("select \"dc\".\"dcid\", \"dc\".\"bid\", \"dc\".\"dcname\", \"dc\".\"des\" as \"dcdes\",");
    adoqPCheqs.sql().add(" \"pcheq\".\"chid\", \"pcheq\".\"ch#\", \"pcheq\".\"edate\", \"pcheq\".\"price\", \"pcheq\".\"horuf\",");
    adoqPCheqs.sql().add(" \"pcheq\".\"vajh\", \"pcheq\".\"rec\", \"pcheq\".\"des\" as \"cheqdes\", \"pcheq\".\"status\",");
    adoqPCheqs.sql().add(" \"bank\".\"bname\", \"bank\".\"acc\"");
    adoqPCheqs.sql().add("from \"pcheq\" join \"dc\" on \"dc\".\"dcid\" = \"pcheq\".\"dcid\" join \"bank\" on \"dc\".\"bid\" = \"bank\".\"id\"");
    adoqPCheqs.sql().add("where \"pcheq\".\"status\" = 1");
    // The null test matters: with a single null in the subquery, not in would be true for no row
    // and the list would come up empty.
    adoqPCheqs.sql().add(" and \"pcheq\".\"chid\" not in (select \"pcheqtasvieh\".\"chid\" from \"pcheqtasvieh\" where \"pcheqtasvieh\".\"chid\" is not null)");
    adoqPCheqs.sql().add("order by \"pcheq\".\"dcid\", \"pcheq\".\"ch#\"");
    adoqPCheqs.open();
}

void TfrmPCheqGrid::btnManagePCheqsClick()
{
    // Over this modal picker a window that does not wait could take no input: the bank
    // window is modal to the picker, and the leaves issued there are offered at once.
    if (!prog.frmBanks.visible()) prog.frmBanks.show_modal();
    // Runs even when the bank window was already open and was not shown again.
    init_adoqPCheqs();
}
