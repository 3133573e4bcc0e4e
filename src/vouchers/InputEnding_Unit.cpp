/*
 * Writes the voucher that brings the year's balances to zero. FormShow works out a number when the
 * window appears, but write_closing draws it again inside its transaction and stores it in strSno.
 * BitBtn1Click checks the entries, calls write_closing and reports one of three outcomes: written,
 * already closed or failed. Each of these closes the window, while a failed entry check returns
 * before that.
 */
#include "vouchers/InputEnding_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/VoucherNumbers.h"
#include "vouchers/YearEnd.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

TfrmInputEnding::TfrmInputEnding(Program& prog)
    : YearVoucherForm(prog, "frmInputEnding", tx::closing_input_title)
    , adoqinitMande(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
{
    on_show = [this] { FormShow(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    btnexit.on_click = [this] { close(); };
    lay_out(btnexit);
}

std::string TfrmInputEnding::Ret_Max_Atfno()
{
    return std::to_string(vouchers::next_atf_number(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear));
}

void TfrmInputEnding::FormShow()
{
    strSno = std::to_string(vouchers::next_saved_number(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear));
}

void TfrmInputEnding::BitBtn1Click()
{
    if (!entries_given()) return;
    bool written = false;
    try {
        written = write_closing();
    } catch (const std::exception& e) {
        // The transaction is gone by now: nothing of the voucher or its log row is left.
        services().message_box(failure_text(e), caption(), ui::MessageKind::Information, ui::Buttons::Ok);
        services().message_box(tx::closing_failed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        close();
        return;
    }
    if (written) services().message_box(tx::closing_done, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    else services().message_box(tx::already_closed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
    close();
}

bool TfrmInputEnding::write_closing()
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string current = prog.frmMain.strCurrentYear;
    // The number, the balances and the voucher at one moment: no other workstation draws
    // the number or adds a line in between.
    db::Transaction t(c);
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"hs\" where \"syear\" = :y and \"skind\" = 1");
    adoqTemp.param("y") = strSyear;
    adoqTemp.open();
    const bool closed = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();
    // Leaves without a commit: only the count has been read so far.
    if (closed) return false;
    // Drawn again here because the number from FormShow may have been used since.
    const std::int64_t sno = vouchers::next_saved_number(c, current);
    vouchers::move_key_off(c, current, sno);
    strSno = std::to_string(sno);
    const std::int64_t atf = std::stoll(Ret_Max_Atfno());
    std::int64_t rno = 0;
    for (const auto& balance : yearend::closing_balances(c, current)) {
        // For debit 700 and credit 500 the line gets bed 0 and bes 200; for debit 400 and credit
        // 900 it gets bed 500 and bes 0.
        yearend::Line line = balance;
        // A debit balance is credited back to zero, a credit balance debited.
        line.bed = balance.bes > balance.bed ? balance.bes - balance.bed : 0;
        line.bes = balance.bes > balance.bed ? 0 : balance.bed - balance.bes;
        yearend::insert_line(c, strSyear, sno, ++rno, line, txtDes.text(), "");
    }
    // The 1 is the voucher kind that the count at the top looks for, so a second run for the year
    // finds it and returns false.
    yearend::insert_header(c, { sno, txtSDate.text(), 1, "", txtSDes.text(), strSyear, "", "", tx::yes_flag, atf });
    // Has to stay before the commit, so that the log row and the voucher are stored together.
    prog.frmPass.save_log_file(tx::closing_logged, 0);
    t.commit();
    return true;
}
