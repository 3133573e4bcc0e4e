#include "vouchers/Sanad_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"
#include "vouchers/SanadTexts.h"

#include <string>

void TfrmSanad::wire_cheques()
{
    lblCHNo.set_caption(sanad_tx::kChequeNo);
    lblEDate.set_caption(sanad_tx::kDueDate);
    lblBank.set_caption(sanad_tx::kBank);
    chkBargashti.set_caption(sanad_tx::kReturned);
    // A longer text is refused as it is typed, not when the line is stored.
    txtCHNo.set_max_length(kChequeNoLength);
    cmbBank.set_max_length(kBankLength);
    header_colours(txtCHNo);
    txtCHNo.on_key_down = [this](forms::KeyEvent& e) { txtCHNoKeyDown(e); };
    txtCHNo.on_key_press = [this](forms::KeyPressEvent& e) { txtCHNoKeyPress(e); };
    txtEDate.on_enter = [this] {
        txtEDate.set_color(kFocusColour);
        txtEDate.select_all();
    };
    txtEDate.on_click = [this] { txtEDate.select_all(); };
    txtEDate.on_exit = [this] {
        txtEDate.set_color(forms::clWhite);
        txtEDateExit();
    };
    txtEDate.on_key_down = [this](forms::KeyEvent& e) { txtEDateKeyDown(e); };
    cmbBank.on_key_down = [this](forms::KeyEvent& e) { cmbBankKeyDown(e); };
    chkBargashti.on_click = [this] { chkBargashtiClick(); };
    DBGrid1.on_enter = [this] { DBGrid1Enter(); };
}

bool TfrmSanad::is_cheque_kol(const std::string& kol) const
{
    return !kol.empty() && (kol == prog.frmMain.strDaryaftaniCode || kol == prog.frmMain.strPardakhtaniCode);
}

// ---- the store of cheque numbers --------------------------------------------------------

bool TfrmSanad::check_if_cheq_exists_in_bargashti(const std::string& number)
{
    return any_row("select 1 from \"bargashti\" where \"c#\" = :c", { { "c", number } });
}

void TfrmSanad::insert_into_bargashti(const std::string& number)
{
    run("insert into \"bargashti\" (\"c#\") values (:c)", { { "c", number } });
}

void TfrmSanad::Delete_from_bargashti(const std::string& number)
{
    run("delete from \"bargashti\" where \"c#\" = :c", { { "c", number } });
}

std::int64_t TfrmSanad::cheq_enter_time(const std::string& number)
{
    return number_of("select count(*) from \"bs\" where \"ch#\" = :c", { { "c", number } });
}

bool TfrmSanad::if_sure_that_cheq_exited(const std::string& number)
{
    // Received and passed on: both sides of the number carry an amount.
    return number_of("select coalesce(sum(\"bed\"), 0) from \"bs\" where \"ch#\" = :c", { { "c", number } }) != 0 &&
           number_of("select coalesce(sum(\"bes\"), 0) from \"bs\" where \"ch#\" = :c", { { "c", number } }) != 0;
}

void TfrmSanad::reload_banks()
{
    cmbBank.items().clear();
    cmbBank.set_text({});
    db::Query q(prog.dmHoruf.ADOConnection);
    // The list is read after every line stored, so it must not cost a pass over the lines:
    // each step asks the bank index for the next name above the last one found.
    prepare(q, "with recursive \"b\" (\"bank\") as ("
               "select min(\"bank\") from \"bs\" where \"bank\" > ''"
               " union all select (select min(\"bs\".\"bank\") from \"bs\" where \"bs\".\"bank\" > \"b\".\"bank\")"
               " from \"b\" where \"b\".\"bank\" is not null)"
               " select \"bank\" from \"b\" where \"bank\" is not null and \"bank\" <> '0' order by \"bank\"");
    q.open();
    for (; !q.eof(); q.next()) cmbBank.items().add(q.field(0).as_string());
}

// ---- the panel --------------------------------------------------------------------------

void TfrmSanad::show_cheque_of_row()
{
    if (!adoqbs.active() || !is_cheque_kol(cell("k#"))) {
        pnlEDate.set_visible(false);
        txtEDate.clear();
        txtCHNo.clear();
        chkBargashti.set_checked(false, forms::AllowCallback::No);
        return;
    }
    pnlEDate.set_visible(true);
    txtEDate.set_text(adoqbs.field("edate").as_string());
    txtCHNo.set_text(cell("ch#"));
    const std::string number = text::trim(txtCHNo.text());
    chkBargashti.set_checked(!number.empty() && check_if_cheq_exists_in_bargashti(number), forms::AllowCallback::No);
}

void TfrmSanad::txtCHNoKeyPress(forms::KeyPressEvent& e)
{
    // Enter is handled on its key; the edit would otherwise take it as a character.
    if (e.ch == "\r") e.clear();
}

void TfrmSanad::txtCHNoKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter) return;
    e.clear();
    const std::string number = text::trim(txtCHNo.text());
    if (!number.empty()) CheqNo_Enter(number);
}

void TfrmSanad::CheqNo_Enter(const std::string& number)
{
    const bool returned = check_if_cheq_exists_in_bargashti(number);
    chkBargashti.set_checked(returned, forms::AllowCallback::No);
    const std::int64_t uses = cheq_enter_time(number);
    if (uses == 0) {
        txtEDate.set_focus();
        txtEDate.select_all();
        return;
    }
    if (uses >= 5) return;
    // A number in use an even number of times, not returned, whose amounts are on both
    // sides has been received and passed on: it cannot come in again.
    if ((uses == 2 && !returned) || uses == 4) {
        if (if_sure_that_cheq_exited(number)) {
            services().message_box(sanad_tx::kChequeLeft, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
            txtCHNo.set_focus();
            txtCHNo.select_all();
            return;
        }
    }
    const bool copied = uses == 2 && returned ? fill_cheq_info_into_Boxes_like_first_entrance(number)
                                              : fill_cheq_info_into_Boxes(number);
    // A copy refused for another kol has sent the user back to k#.
    if (copied) go_column(colDes);
}

bool TfrmSanad::fill_cheq_info_into_Boxes(const std::string& number) { return copy_first_cheque_line(number, false); }

bool TfrmSanad::fill_cheq_info_into_Boxes_like_first_entrance(const std::string& number)
{
    return copy_first_cheque_line(number, true);
}

// The cheque's first entry is its earliest line: by fiscal year (two-digit codes from 50 on
// come before those under 50), then voucher and row number.
bool TfrmSanad::copy_first_cheque_line(const std::string& number, bool same_side)
{
    db::Query first(prog.dmHoruf.ADOConnection);
    prepare(first, "select \"des\", \"edate\", \"bed\", \"bes\", \"t#1\", \"t#2\", \"m#\", \"k#\" from \"bs\" where \"ch#\" = :c"
                   " order by case when \"syear\" >= '50' then 0 else 1 end, \"syear\", \"s#\", \"rno\" limit 1",
            { { "c", number } });
    first.open();
    if (first.is_empty()) return false;
    auto value = [&](const char* field) { return text::trim(first.field(field).as_string()); };
    if (value("k#") != cell("k#")) {
        services().message_box(sanad_tx::kChequeOtherKol, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        clear_cell("k#");
        txtCHNo.clear();
        go_column(colKol);
        return false;
    }
    set_cell("des", value("des"));
    txtEDate.set_text(first.field("edate").as_string());
    set_cell("m#", db::to_int64(value("m#")));
    const bool t1_locked = DBGrid1.column(colT1).read_only();
    if (t1_locked) set_detail_open(1, true);
    set_cell("t#1", db::to_int64(value("t#1")));
    if (t1_locked) init_Tafsil_Combo(value("t#1"), "1");
    const std::string t2 = value("t#2");
    if (!t2.empty() && t2 != "0" && DBGrid1.column(colT1 + 1).visible()) {
        set_cell("t#2", db::to_int64(t2));
        init_Tafsil_Combo(t2, "2");
    }
    const std::int64_t bed = first.field("bed").as_integer();
    const std::int64_t bes = first.field("bes").as_integer();
    if (same_side) {
        // A returned cheque comes in again as it came the first time.
        if (bed != 0) set_cell("bed", bed);
        if (bes != 0) set_cell("bes", bes);
    } else {
        // Received as a debit, it leaves as a credit of the same amount, and the other way.
        if (bed == 0) set_cell("bed", bes);
        if (bes == 0) set_cell("bes", bed);
    }
    return true;
}

void TfrmSanad::txtEDateKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter) return;
    e.clear();
    if (if_Date_valid(txtEDate.text())) {
        m_bank_then_moein = true;
        cmbBank.set_focus();
        cmbBank.drop_down();
        return;
    }
    services().message_box(sanad_tx::kBadDate, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
    txtEDate.clear();
    txtEDate.set_focus();
}

void TfrmSanad::txtEDateExit()
{
    // Once in the box, a due date is given before anything else; a panel put away by the
    // window itself asks for nothing.
    if (!pnlEDate.visible() || if_Date_valid(txtEDate.text())) return;
    services().message_box(sanad_tx::kBadDate, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
    txtEDate.clear();
    txtEDate.set_focus();
}

void TfrmSanad::cmbBankKeyDown(forms::KeyEvent& e)
{
    if (e.key != forms::Key::Enter) return;
    e.clear();
    if (text::trim(cmbBank.text()).empty()) return;
    go_column(m_bank_then_moein ? colMoein : colT1);
    m_bank_then_moein = false;
}

void TfrmSanad::DBGrid1Enter()
{
    if (!m_bank_then_moein) return;
    m_bank_then_moein = false;
    DBGrid1.set_selected_index(colMoein);
}

// The box and the table say the same, however the box was changed; a number that is not
// typed yet is nothing to record.
void TfrmSanad::chkBargashtiClick()
{
    const std::string number = text::trim(txtCHNo.text());
    if (number.empty()) {
        chkBargashti.set_checked(false, forms::AllowCallback::No);
        return;
    }
    const bool recorded = check_if_cheq_exists_in_bargashti(number);
    if (chkBargashti.checked() && !recorded) insert_into_bargashti(number);
    else if (!chkBargashti.checked() && recorded) Delete_from_bargashti(number);
}
