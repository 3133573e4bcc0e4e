/*
 * Lists the leaves of the book in strDCID and moves them one at a time between statuses: 0 blank,
 * 1 issued, 2 passed, 3 bounced. Issuing is left to a TfrmPCheq dialog, while passing, bouncing
 * and resetting run here as updates that name the status they expect, so a leaf changed elsewhere
 * in the meantime is not overwritten. A command takes its leaf from the current row and, once it
 * has acted, reloads the list to show what the database holds. strDCID must be set before the
 * window is shown, because FormShow queries with it.
 */
#include "treasury/DCCheqsGrid_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "treasury/PCheq_Unit.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"

#include <memory>

namespace ce = chart_editors;
namespace tx = treasury_texts;

TfrmDCCheqsGrid::TfrmDCCheqsGrid(Program& prog)
    : forms::Form(prog.services, "frmDCCheqsGrid")
    , adoqCheqs(prog.dmHoruf.adocTirbel)
    , prog(prog)
    , m_list(DBGrid1, adoqCheqs, treasury::issued_cheque_statuses)
{
    set_caption(tx::pcheqCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::filterGroup);
    rbAll.set_caption(tx::showAll);
    // The four buttons stand in the order of the status numbers, from blank 0 to bounced 3.
    m_list.bind_filters(rbAll, { &rbBlank, &rbIssued, &rbPassed, &rbBounced });
    btnIssue.set_caption(tx::btnIssueCap);
    btnPass.set_caption(tx::btnPassCap);
    btnBounce.set_caption(tx::bounced);
    btnReset.set_caption(tx::btnResetCap);
    btnExit.set_caption(tx::exitHint);
    btnExit.set_cancel(true);
    treasury::list_grid(DBGrid1, adoqCheqs);
    DBGrid1.add_column("ch#", tx::colChNo, 100);
    DBGrid1.add_column("edate", tx::colEDate, 90);
    DBGrid1.add_column("price", tx::colPrice, 110).set_display_format("#,##0");
    DBGrid1.add_column("vajh", tx::colVajh, 140);
    DBGrid1.add_column("rec", tx::colRec, 140);
    lay_out();
    wire_events();
}

void TfrmDCCheqsGrid::wire_events()
{
    on_show = [this] { FormShow(); };
    btnIssue.on_click = [this] { btnIssueClick(); };
    btnPass.on_click = [this] { btnPassClick(); };
    btnBounce.on_click = [this] { btnBounceClick(); };
    btnReset.on_click = [this] { btnResetClick(); };
    btnExit.on_click = [this] { close(); };
}

void TfrmDCCheqsGrid::FormShow()
{
    init_adoqCheqs();
    rbAll.set_checked(true);
}

void TfrmDCCheqsGrid::init_adoqCheqs()
{
    adoqCheqs.close();
    adoqCheqs.sql().clear();
    // The aliases dcdes and cheqdes keep the two des columns apart. All joins are inner ones, so a
    // book whose bank row is absent lists no leaves.
    adoqCheqs.sql().add("select \"dc\".\"dcid\", \"dc\".\"bid\", \"dc\".\"dcname\", \"dc\".\"des\" as \"dcdes\",");
    adoqCheqs.sql().add(" \"pcheq\".\"chid\", \"pcheq\".\"ch#\", \"pcheq\".\"edate\", \"pcheq\".\"price\", \"pcheq\".\"horuf\",");
    adoqCheqs.sql().add(" \"pcheq\".\"vajh\", \"pcheq\".\"rec\", \"pcheq\".\"des\" as \"cheqdes\", \"pcheq\".\"status\",");
    adoqCheqs.sql().add(" \"bank\".\"bname\", \"bank\".\"acc\"");
    adoqCheqs.sql().add("from \"dc\" join \"pcheq\" on \"dc\".\"dcid\" = \"pcheq\".\"dcid\" join \"bank\" on \"dc\".\"bid\" = \"bank\".\"id\"");
    // By serial, so that a leaf keeps its row when the server hands changed rows back last.
    adoqCheqs.sql().add("where \"dc\".\"dcid\" = :dcid order by \"pcheq\".\"ch#\"");
    adoqCheqs.param("dcid") = ce::lookup_code(strDCID);
    adoqCheqs.open();
}

std::int64_t TfrmDCCheqsGrid::current_chid()
{
    return adoqCheqs.field("chid").as_integer();
}

void TfrmDCCheqsGrid::btnIssueClick()
{
    // Only status 0 goes on to the dialog. Any other status is reported as already issued, and an
    // empty one means that no leaf is current.
    const auto status = m_list.current_status();
    if (status && *status != 0) {
        ce::error(*this, tx::cheqIssuedAlready);
        return;
    }
    if (!status) {
        ce::warn(*this, tx::chooseCheq);
        return;
    }
    auto dialog = std::make_unique<TfrmPCheq>(prog);
    dialog->create();
    // The dialog learns which leaf it works on from strCHID, so this has to be set before
    // show_modal; the labels only repeat the leaf's details for the user.
    dialog->strCHID = adoqCheqs.field("chid").as_string();
    dialog->lblCHNo.set_caption(adoqCheqs.field("ch#").as_string());
    dialog->lblBank.set_caption(adoqCheqs.field("bname").as_string());
    dialog->lblAcc.set_caption(adoqCheqs.field("acc").as_string());
    dialog->show_modal();
    dialog->destroy();
    dialog.reset();
    // The dialog's result is not looked at, so the list is reloaded however it was closed.
    init_adoqCheqs();
}

void TfrmDCCheqsGrid::btnPassClick()
{
    const auto status = m_list.current_status();
    if (!status) return;
    if (*status == 2) {
        ce::error(*this, tx::cheqPassedAlready);
        return;
    }
    // A blank leaf has no amount to pass.
    if (*status == 0) {
        ce::error(*this, tx::blankCheq);
        return;
    }
    if (!ce::ask(*this, tx::askPass)) return;
    // Read from the current row before the transaction starts, so that both entries and the status
    // change speak of the same leaf, amount and day.
    const std::int64_t chid = current_chid();
    const std::int64_t price = adoqCheqs.field("price").as_integer();
    const std::string serial = ce::trim(adoqCheqs.field("ch#").as_string());
    const std::string bank = treasury::bank_party(adoqCheqs.field("bid").as_integer());
    const std::string today = prog.frmMain.MiladyToShamsi(date_value(services().now()));
    const auto outcome = treasury::change_in_transaction(prog.dmHoruf.adocTirbel, [&] {
        // Two balancing entries, each as party, debit, credit. For a leaf of 5000, notes_payable
        // is debited 5000 and the bank is credited 5000.
        for (const auto& [party, bed, bes] : { std::tuple { std::to_string(treasury::notes_payable), price, std::int64_t { 0 } },
                                               std::tuple { bank, std::int64_t { 0 }, price } }) {
            prog.frmMain.init_current_year_and_anbar();
            treasury::Insert_into_Tasvieh(prog, treasury::kind_cheque_pass, party, treasury::cheque_operation, bed, bes,
                                          today, tx::passText + serial, treasury::origin_cheque);
        }
        // Part of the same transaction as the two entries. If the leaf no longer has the status
        // that was read, change_cheque throws, and the entries must not stay without the status
        // change.
        treasury::change_cheque(prog.dmHoruf.adocTirbel,
                                "update \"pcheq\" set \"status\" = 2 where \"chid\" = :c and \"status\" = :s",
                                { { "c", chid }, { "s", std::int64_t { *status } } });
    });
    treasury::tell_outcome(*this, outcome, tx::done);
    init_adoqCheqs();
}

void TfrmDCCheqsGrid::btnBounceClick()
{
    // The status is optional, and an empty one is unequal to 1, so this test also covers the case
    // of no current leaf.
    if (m_list.current_status() != 1) return;
    // Only a leaf still issued bounces; one passed meanwhile elsewhere stays passed.
    ce::exec(prog.dmHoruf.adocTirbel,
             "update \"pcheq\" set \"status\" = 3, \"ifbargashti\" = 1 where \"chid\" = :c and \"status\" = 1",
             { { "c", current_chid() } });
    init_adoqCheqs();
}

void TfrmDCCheqsGrid::btnResetClick()
{
    const auto status = m_list.current_status();
    if (!status) return;
    if (!ce::ask(*this, tx::askResetCheq)) return;
    // Passed and bounced leaves stop here, so only status 0 or 1 can reach the update below.
    if (*status == 2 || *status == 3) {
        ce::warn(*this, tx::resetOnlyUnpassed);
        return;
    }
    auto& suite = prog.dmHoruf.adocTirbel;
    const std::int64_t chid = current_chid();
    // A row in pcheqtasvieh ties the leaf to a payment. Asking first gives the user the exact
    // reason; the update repeats the test for a row added after this point.
    if (ce::exists(suite, "select \"chid\" from \"pcheqtasvieh\" where \"chid\" = :c", { { "c", chid } })) {
        ce::warn(*this, tx::cheqUsedInDP);
        return;
    }
    // One statement with its conditions, so that a leaf given in a payment or passed
    // elsewhere since the list was read is left alone.
    bool reset = true;
    // Only ChequeChanged is caught, the expected result when no row meets the conditions. Other
    // errors pass on to the caller, and the list is then not reloaded here.
    try {
        treasury::change_cheque(suite,
                                "update \"pcheq\" set \"edate\" = '', \"horuf\" = '', \"vajh\" = '', \"rec\" = '', \"des\" = '',"
                                " \"price\" = 0, \"status\" = 0 where \"chid\" = :c and \"status\" = :s"
                                " and not exists (select 1 from \"pcheqtasvieh\" where \"pcheqtasvieh\".\"chid\" = :c)",
                                { { "c", chid }, { "s", std::int64_t { *status } } });
    } catch (const treasury::ChequeChanged&) {
        reset = false;
    }
    if (!reset) ce::warn(*this, tx::cheqChanged);
    init_adoqCheqs();
}

void TfrmDCCheqsGrid::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(600);
    GroupBox1.set_arrangement(A::row({ rbAll, rbBlank, rbIssued, rbPassed, rbBounced }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1),
                                A::buttons({ btnIssue, btnPass, btnBounce, btnReset, btnExit }) }));
}
