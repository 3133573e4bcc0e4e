/*
 * Stands between the choice of a fiscal year and its closing voucher. The button runs guards_pass,
 * which asks for confirmation and then tests the books, stopping at the first objection, and
 * hand_over is called only when no guard objects. The window for the closing voucher receives the
 * year through a field of frmInputEnding.
 */
#include "vouchers/Ending_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/InputEnding_Unit.h"
#include "vouchers/YearEnd.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

TfrmEnding::TfrmEnding(Program& prog)
    : YearChoiceForm(prog, "frmEnding", tx::closing_title, tx::closing_year_label)
{
}

void TfrmEnding::show_voucher_window(const std::string& year)
{
    // The year must be set before show_modal, which holds this call until the window is closed.
    prog.frmInputEnding.strSyear = year;
    prog.frmInputEnding.show_modal();
}

void TfrmEnding::BitBtn1Click()
{
    try {
        if (guards_pass()) hand_over();
    } catch (const std::exception&) {
        // A check that throws counts as a refusal, so a year is never handed over on a
        // half-finished test.
        refuse(tx::closing_check_failed, ui::MessageKind::Error);
        close();
    }
}

bool TfrmEnding::guards_pass()
{
    if (year_refused()) return false;
    if (services().message_box(tx::closing_question, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes)
        return false;
    const std::string year = chosen_code();
    // Incomplete vouchers leave this dialog open, while temporary ones or an existing closing
    // voucher also close it.
    if (year_has(year, "\"ufix\" = :yes")) {
        refuse(tx::incomplete_exists, ui::MessageKind::Warning);
        return false;
    }
    if (year_has(year, "\"tem\" = :yes")) {
        refuse(tx::temporary_exists, ui::MessageKind::Error);
        close();
        return false;
    }
    if (year_has(year, "\"skind\" = 1")) {
        refuse(tx::already_closed, ui::MessageKind::Error);
        close();
        return false;
    }
    // Lines alone, so that a voucher still being typed on any workstation counts too.
    adoqTemp.close();
    adoqTemp.sql().clear();
    // A voucher with debits of 500 and credits of 300 and 100 is listed, since 500 differs from
    // 400.
    adoqTemp.sql().add("select \"s#\" from \"bs\" where \"syear\" = :y group by \"s#\" having sum(\"bed\") <> sum(\"bes\")");
    adoqTemp.param("y") = prog.frmMain.strCurrentYear;
    adoqTemp.open();
    std::string numbers;
    for (adoqTemp.first(); !adoqTemp.eof(); adoqTemp.next())
        numbers += (numbers.empty() ? "" : ",") + adoqTemp.field(0).as_string();
    adoqTemp.close();
    if (!numbers.empty()) {
        refuse(tx::unbalanced_head + numbers + tx::unbalanced_tail, ui::MessageKind::Warning);
        return false;
    }
    // A balance the closing cannot reverse would stand into the next year unseen.
    const auto unclosed = yearend::unclosed_balances(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear);
    if (!unclosed.empty()) {
        std::string text = tx::unclosed_head;
        for (const auto& line : unclosed) text += "\n" + yearend::account_text(line);
        refuse(text, ui::MessageKind::Warning);
        return false;
    }
    return true;
}
