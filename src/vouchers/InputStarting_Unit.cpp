/*
 * Opens a year by copying the closing voucher of the year before with debit and credit exchanged.
 * BitBtn1Click first finds that voucher with closing_of_previous_year, then hands its number to
 * write_opening, which checks for an existing opening and writes the lines, the header and the log
 * row in one transaction. Without a closing voucher nothing is written. Success, failure and a
 * year already opened each end with a message and a closed window.
 */
#include "vouchers/InputStarting_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/InputEnding_Unit.h"
#include "vouchers/VoucherNumbers.h"
#include "vouchers/YearEnd.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

TfrmInputStarting::TfrmInputStarting(Program& prog)
    : YearVoucherForm(prog, "frmInputStarting", tx::opening_input_title)
    , adoqTemp(prog.dmHoruf.ADOConnection)
{
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    btnclose.on_click = [this] { close(); };
    lay_out(btnclose);
}

void TfrmInputStarting::BitBtn1Click()
{
    if (!entries_given()) return;
    const std::string previous = yearend::previous_year_code(strSyear);
    const auto closing = closing_of_previous_year();
    if (!closing) {
        services().message_box(tx::previous_not_closed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        close();
        return;
    }
    bool written = false;
    try {
        written = write_opening(*closing, previous);
    } catch (const std::exception&) {
        services().message_box(tx::opening_failed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        close();
        return;
    }
    if (written) services().message_box(tx::opening_done, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    else services().message_box(tx::already_opened, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
    close();
}

// Returns the number of the previous year's last voucher if that is a closing one, otherwise
// nothing. Only the highest number is looked at: if the closing voucher is 41 and an ordinary 42
// follows, the year does not count as closed.
std::optional<std::int64_t> TfrmInputStarting::closing_of_previous_year()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"s#\", \"skind\" from \"hs\" where \"syear\" = :y order by \"s#\" desc limit 1");
    adoqTemp.param("y") = yearend::previous_year_code(strSyear);
    adoqTemp.open();
    std::optional<std::int64_t> sno;
    if (!adoqTemp.is_empty() && adoqTemp.field(1).as_integer() == 1) sno = adoqTemp.field(0).as_integer();
    adoqTemp.close();
    return sno;
}

bool TfrmInputStarting::write_opening(std::int64_t closing_sno, const std::string& previous)
{
    auto& c = prog.dmHoruf.ADOConnection;
    db::Transaction t(c);
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"hs\" where \"syear\" = :y and \"skind\" = 2");
    adoqTemp.param("y") = strSyear;
    adoqTemp.open();
    const bool opened = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();
    // Leaves before a number is drawn; nothing has been written yet.
    if (opened) return false;
    const std::int64_t sno = vouchers::next_saved_number(c, strSyear);
    vouchers::move_key_off(c, strSyear, sno);
    const std::int64_t atf = std::stoll(prog.frmInputEnding.Ret_Max_Atfno());
    // Each closing line comes back on the other side; every other column stays as it was.
    const std::pair<const char*, const char*> sides[] = {
        { "0, \"bed\"", "\"bes\" = 0 and \"bed\" <> 0" },
        { "\"bes\", 0", "\"bed\" = 0 and \"bes\" <> 0" },
    };
    // Two inserts, one per side, each taking its own part of the closing lines. A closing credit
    // of 200 falls under the second and becomes an opening debit of 200; lines with 0 on both
    // sides match neither and are left out.
    for (const auto& [amounts, condition] : sides) {
        db::Query q(c);
        q.sql().add("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\",");
        q.sql().add("  \"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\")");
        q.sql().add("select :s, \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\",");
        // The values land by position, so amounts has to supply bed and then bes, as the column
        // list does. Only fixed text from sides is joined in; the description from the window goes
        // in as a parameter.
        q.sql().add(std::string("  :des, ") + amounts + ", :y, \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\"");
        q.sql().add(std::string("from \"bs\" where \"syear\" = :prev and \"s#\" = :closing and ") + condition);
        q.param("s") = sno;
        q.param("des") = txtDes.text();
        q.param("y") = strSyear;
        q.param("prev") = previous;
        q.param("closing") = closing_sno;
        q.exec_sql();
    }
    // Kind 2 marks the opening voucher, which the count above finds when the year is opened a
    // second time.
    yearend::insert_header(c, { sno, txtSDate.text(), 2, "0", txtSDes.text(), strSyear, "", tx::yes_flag, "", atf });
    prog.frmPass.save_log_file(tx::opening_logged, 0);
    t.commit();
    return true;
}
