/*
 * Lists the cheques of one status and leaves the picking to m_chosen, which is given the grid, the
 * query and the buttons. The query is rebuilt when the window is shown and again after the
 * management window closes, so changes made there appear. intTasviehKind must be set before
 * showing, since the status is read from it at each rebuild.
 */
#include "treasury/frmCheqGrid_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/DarCheqsGrid_Unit.h"
#include "treasury/TreasuryTexts.h"

#include <memory>

namespace tx = treasury_texts;

TfrmCheqGrid::TfrmCheqGrid(Program& prog)
    : forms::Form(prog.services, "frmCheqGrid")
    , adoqCheqs(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::cheqGridCaption);
    DBGrid1.add_column("ch#", tx::colChNo, 90);
    DBGrid1.add_column("edate", tx::colEDate, 80);
    DBGrid1.add_column("cprice", tx::colPrice, 100).set_display_format("#,##0");
    DBGrid1.add_column("vajh", tx::colVajh, 120);
    DBGrid1.add_column("bank", tx::colBank, 90);
    DBGrid1.add_column("bch#", tx::colBChNo, 80);
    DBGrid1.add_column("payer", tx::colPayer, 120);
    DBGrid1.set_width(680);
    m_chosen.set_up(*this, DBGrid1, adoqCheqs, btnSelect, btnSubmit, btnManagePCheqs, "cprice");
    wire_events();
}

void TfrmCheqGrid::wire_events()
{
    on_show = [this] { FormShow(); };
    btnManagePCheqs.on_click = [this] { btnManagePCheqsClick(); };
}

void TfrmCheqGrid::FormShow()
{
    init_adoqCheqs();
}

// Cheques with bid 0 are selected separately with blank bname and acc, because the join to bank in
// the second half would drop a cheque without a matching bank row. Both halves use the same
// status.
void TfrmCheqGrid::init_adoqCheqs()
{
    adoqCheqs.close();
    adoqCheqs.sql().clear();
    adoqCheqs.sql().add("select \"cheq\".*, cast('' as varchar(50)) as \"bname\", cast('' as varchar(20)) as \"acc\"");
    adoqCheqs.sql().add("from \"cheq\" where \"cheq\".\"status\" = :s and \"cheq\".\"bid\" = 0");
    adoqCheqs.sql().add("union all");
    adoqCheqs.sql().add("select \"cheq\".*, \"bank\".\"bname\", \"bank\".\"acc\"");
    adoqCheqs.sql().add("from \"cheq\" join \"bank\" on \"cheq\".\"bid\" = \"bank\".\"id\" where \"cheq\".\"status\" = :s");
    adoqCheqs.param("s") = std::int64_t { listed_status() };
    adoqCheqs.open();
}

void TfrmCheqGrid::btnManagePCheqsClick()
{
    // A window of its own: the main window's management window may be showing underneath.
    auto manager = std::make_unique<TfrmDarCheqsGrid>(prog);
    manager->create();
    manager->show_modal();
    manager->destroy();
    manager.reset();
    init_adoqCheqs();
}
