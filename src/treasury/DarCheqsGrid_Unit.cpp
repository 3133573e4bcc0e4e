/*
 * Lists the rows of cheq with their banks and lets the user move the current cheque on. Hand-over,
 * clearing and deletion share one pattern: take the status from m_list, refuse any status the step
 * does not allow, act through a dialog or one transaction, then run init_adoqCheqs again so that
 * the grid shows what the database now holds. Hand-over asks for status 1, clearing for 3, which
 * it turns into 2, and deletion refuses anything above 0. The handlers read their values from the
 * open query, so FormShow fills it before a button can be pressed.
 */
#include "treasury/DarCheqsGrid_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "treasury/BankGridVagozar_Unit.h"
#include "treasury/Cheq_Unit.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"

#include <memory>

namespace ce = chart_editors;
namespace tx = treasury_texts;

// m_list is built from DBGrid1 and adoqCheqs, so it has to stay declared after both in the class:
// members are constructed in the order of declaration.
TfrmDarCheqsGrid::TfrmDarCheqsGrid(Program& prog)
    : forms::Form(prog.services, "frmDarCheqsGrid")
    , adoqCheqs(prog.dmHoruf.adocTirbel)
    , prog(prog)
    , m_list(DBGrid1, adoqCheqs, treasury::received_cheque_statuses)
{
    set_caption(tx::darCheqsCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::filterGroup);
    rbAll.set_caption(tx::showAll);
    m_list.bind_filters(rbAll, { &rbRegistered, &rbReceived, &rbPaid, &rbCollecting, &rbBounced });
    // Checked without its callback, because adoqCheqs is not opened until FormShow and there are
    // no rows to filter yet.
    rbAll.set_checked(true, forms::AllowCallback::No);
    btnRegister.set_caption(tx::btnIssueCap);
    btnHandOver.set_caption(tx::btnHandOverCap);
    btnPass.set_caption(tx::btnPassCap);
    btnBounce.set_caption(tx::bounced);
    btnDelete.set_caption(tx::btnResetCap);
    btnExit.set_caption(tx::exitHint);
    btnExit.set_cancel(true);
    treasury::list_grid(DBGrid1, adoqCheqs);
    DBGrid1.add_column("ch#", tx::colChNo, 100);
    DBGrid1.add_column("edate", tx::colEDate, 90);
    DBGrid1.add_column("cprice", tx::colPrice, 110).set_display_format("#,##0");
    DBGrid1.add_column("vajh", tx::colVajh, 140);
    DBGrid1.add_column("payer", tx::colPayer, 140);
    lay_out();
    wire_events();
}

void TfrmDarCheqsGrid::wire_events()
{
    on_show = [this] { FormShow(); };
    btnRegister.on_click = [this] { btnRegisterClick(); };
    btnHandOver.on_click = [this] { btnHandOverClick(); };
    btnPass.on_click = [this] { btnPassClick(); };
    btnDelete.on_click = [this] { btnDeleteClick(); };
    btnExit.on_click = [this] { close(); };
}

void TfrmDarCheqsGrid::FormShow()
{
    init_adoqCheqs();
}

// The join to bank alone would lose a cheque whose bid is 0 and matches no bank, so those rows
// come from a first half of their own. That half gives blank bname and acc columns, cast so that
// both halves of the union have the same columns. A column added to one half must be added to the
// other at the same place.
void TfrmDarCheqsGrid::init_adoqCheqs()
{
    adoqCheqs.close();
    adoqCheqs.sql().clear();
    adoqCheqs.sql().add("select \"cheq\".*, cast('' as varchar(50)) as \"bname\", cast('' as varchar(20)) as \"acc\"");
    adoqCheqs.sql().add("from \"cheq\" where \"cheq\".\"bid\" = 0");
    adoqCheqs.sql().add("union all");
    adoqCheqs.sql().add("select \"cheq\".*, \"bank\".\"bname\", \"bank\".\"acc\"");
    adoqCheqs.sql().add("from \"cheq\" join \"bank\" on \"cheq\".\"bid\" = \"bank\".\"id\"");
    adoqCheqs.sql().add("order by \"chid\"");
    adoqCheqs.open();
}

void TfrmDarCheqsGrid::btnRegisterClick()
{
    auto dialog = std::make_unique<TfrmCheq>(prog);
    dialog->create();
    dialog->show_modal();
    dialog->destroy();
    dialog.reset();
    init_adoqCheqs();
}

void TfrmDarCheqsGrid::btnHandOverClick()
{
    const auto status = m_list.current_status();
    if (!status) return;
    if (*status != 1) {
        ce::warn(*this, tx::handOverOnlyReceived);
        return;
    }
    auto dialog = std::make_unique<TfrmBankGridVagozar>(prog);
    dialog->create();
    // Set before show_modal, which returns only once the dialog is closed.
    dialog->strCHID = adoqCheqs.field("chid").as_string();
    dialog->show_modal();
    dialog->destroy();
    dialog.reset();
    init_adoqCheqs();
}

// Books the clearing as two rows of equal amount and marks the cheque, all in one transaction so
// that neither can stand without the other. For a cheque of 5,000,000 the notes receivable row
// gets 0 and 5,000,000, and the bank's row gets 5,000,000 and 0.
void TfrmDarCheqsGrid::btnPassClick()
{
    const auto status = m_list.current_status();
    if (!status) return;
    if (*status != 3) {
        ce::warn(*this, tx::clearOnlyCollecting);
        return;
    }
    if (!ce::ask(*this, tx::askPass)) return;
    const std::int64_t chid = adoqCheqs.field("chid").as_integer();
    const std::int64_t price = adoqCheqs.field("cprice").as_integer();
    const std::string number = ce::trim(adoqCheqs.field("ch#").as_string());
    const std::string bank = treasury::bank_party(adoqCheqs.field("bid").as_integer());
    const std::string today = prog.frmMain.MiladyToShamsi(date_value(services().now()));
    const auto outcome = treasury::change_in_transaction(prog.dmHoruf.adocTirbel, [&] {
        treasury::Insert_into_Tasvieh(prog, treasury::kind_cheque_clearing, std::to_string(treasury::notes_receivable),
                                      treasury::cheque_operation, 0, price, today, tx::clearText + number,
                                      treasury::origin_cheque);
        treasury::Insert_into_Tasvieh(prog, treasury::kind_cheque_clearing, bank, treasury::cheque_operation, price, 0,
                                      today, tx::clearText + number, treasury::origin_cheque);
        // The status is tested again in the statement itself, as the list may be older than the
        // row: a cheque that has left status 3 is not changed.
        treasury::change_cheque(prog.dmHoruf.adocTirbel,
                                "update \"cheq\" set \"status\" = 2 where \"chid\" = :c and \"status\" = 3",
                                { { "c", chid } });
    });
    treasury::tell_outcome(*this, outcome, tx::done);
    init_adoqCheqs();
}

void TfrmDarCheqsGrid::btnDeleteClick()
{
    const auto status = m_list.current_status();
    if (!status) return;
    if (*status > 0) {
        ce::warn(*this, tx::deleteOnlyRegistered);
        return;
    }
    if (!ce::ask(*this, tx::askDelete)) return;
    const std::int64_t chid = adoqCheqs.field("chid").as_integer();
    auto& suite = prog.dmHoruf.adocTirbel;
    // Kept outside the transaction because a linked cheque also ends it as Done, with nothing
    // deleted. Only this flag then tells a refusal from a real deletion.
    bool linked = false;
    const auto outcome = treasury::change_in_transaction(suite, [&] {
        linked = ce::exists(suite, "select \"id\" from \"cheqtasvieh\" where \"chid\" = :c", { { "c", chid } });
        // Still unreceived: a receipt elsewhere may have taken it in since the list was read.
        if (!linked)
            treasury::change_cheque(suite, "delete from \"cheq\" where \"chid\" = :c and \"status\" = 0", { { "c", chid } });
    });
    if (outcome == treasury::ChangeOutcome::Done && linked) ce::warn(*this, tx::cheqInTransactions);
    else treasury::tell_outcome(*this, outcome, tx::deleted);
    init_adoqCheqs();
}

void TfrmDarCheqsGrid::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(620);
    GroupBox1.set_arrangement(A::row({ rbAll, rbRegistered, rbReceived, rbPaid, rbCollecting, rbBounced }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1),
                                A::buttons({ btnRegister, btnHandOver, btnPass, btnBounce, btnDelete, btnExit }) }));
}
