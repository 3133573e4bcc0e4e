#include "vouchers/Sanad_Unit.h"

#include "accounts/Chart.h"
#include "platform/db/error.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Peygiri_Unit.h"
#include "session/Text.h"
#include "vouchers/SanadTexts.h"

namespace {

// Rials have no fraction: a decimal point would otherwise vanish and make 1.5 into 15.
bool is_decimal_point(const std::string& ch) { return ch == "." || ch == "\u066B"; }

}  // namespace

// ---- nature -------------------------------------------------------------------------------

std::string TfrmSanad::check_Kol_Mah(const std::string& kol)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"mah\" from \"Kol\" where \"K#\" = :k");
    q.param("k") = chart::code_value(kol);
    q.open();
    return q.is_empty() ? std::string() : q.field(0).as_string();
}

std::string TfrmSanad::check_Moein_scope(const std::string& kol, const std::string& moein)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"scope\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
    q.param("k") = chart::code_value(kol);
    q.param("m") = chart::code_value(moein);
    q.open();
    return q.is_empty() ? std::string() : q.field(0).as_string();
}

bool TfrmSanad::Both_Bed_Bes_Teydoreh(const std::string& kol, const std::string& moein)
{
    const std::string mah = check_Kol_Mah(kol);
    return (mah == "1" || mah == "2") && check_Moein_scope(kol, moein) == "0";
}

// ---- the row walk ---------------------------------------------------------------------------

void TfrmSanad::DBGrid1KeyPress(forms::KeyPressEvent& e)
{
    const int col = column();
    if (e.ch == "\r") {
        forms::swallow_errors([&] {
            try {
                enter_walk();
            } catch (const db::DbError& error) {
                if (error.kind() == db::ErrorKind::NotInEditMode) adoqbs.edit();
                throw;
            }
        });
        // The walk has moved on by itself; the grid only closes its editor.
        return;
    }
    if (e.ch == "\b" || e.ch.empty()) return;
    // Codes and amounts are whole numbers: any other character is refused.
    const bool amount_column = col == colBed || col == colBes;
    if (amount_column && is_decimal_point(e.ch)) {
        e.clear();
        services().message_box(sanad_tx::kWholeRials, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    const bool numeric = (col >= colKol && col <= colT1 + 7) || amount_column;
    if (numeric) forms::refuse_non_digit(e);
}

void TfrmSanad::enter_walk()
{
    const int col = column();
    const bool amount_column = col == colBed || col == colBes;
    if (amount_column) {
        const std::string k = cell("k#");
        const std::string m = cell("m#");
        if (!k.empty() && !m.empty() && Both_Bed_Bes_Teydoreh(k, m)) {
            const std::int64_t balance = prog.frmMain.Ret_Gardesh(k, m, working_key()) + amount("bed") - amount("bes");
            const std::string mah = check_Kol_Mah(k);
            if (balance < 0 && amount("bes") > 0 && mah == "1")
                services().message_box(sanad_tx::kMustBeDebit, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
            if (balance > 0 && mah == "2")
                services().message_box(sanad_tx::kMustBeCredit, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        }
        if (((col == colBed && amount("bed") > 0) || col == colBes) && !m.empty()) {
            db::Query q(prog.dmHoruf.ADOConnection);
            q.sql().add("select \"expire\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m");
            q.param("k") = chart::code_value(k);
            q.param("m") = chart::code_value(m);
            q.open();
            if (!q.is_empty() && q.field(0).as_integer() == 1) {
                auto& dialog = prog.frmPeygiri;
                dialog.mskDate.clear();
                dialog.mmoDes.clear();
                dialog.show_modal();
                s1 = dialog.mskDate.text();
                s2 = text::trim(dialog.mmoDes.text());
                m_followup_ran = true;
            }
        }
    }
    show_doc_sums();
    // A new row's debit becomes complete only through the amount rules below (its credit
    // set to 0), so it is stored at C with a row opened above the first line.
    const bool new_debit = col == colBed && adoqbs.state() == db::DatasetState::Insert;
    if (amount_column && row_complete() && !new_debit) {
        if (!m_fixed) store_at_a4();
        return;
    }
    switch (col) {
    case colRno: break;
    case colDes:
        DBGrid1.column(colBed).set_read_only(false);
        go_column(colBed);
        break;
    case colBed:
        settle_amount(colBed, colBes);
        go_column(colBes);
        break;
    case colBes:
        if (!settle_amount(colBes, colBed)) go_column(colBed);
        break;
    default:
        if (col >= colKol && col <= colT1 + 7) enter_check(col);
        break;
    }
    if (column() == colBes && row_complete() && !m_fixed) store_at_c();
}

bool TfrmSanad::settle_amount(int col, int other)
{
    // A line is a debit or a credit: an amount on one side zeroes and locks the other.
    const std::string field = kFields[col];
    if (cell(field).empty()) set_cell(field, std::int64_t { 0 });
    const bool entered = amount(field) != 0;
    if (entered) set_cell(kFields[other], std::int64_t { 0 });
    // An amount typed over F9's makes the row the user's own again.
    if (!entered) m_balance_lock.reset();
    DBGrid1.column(other).set_read_only(entered);
    return entered;
}

bool TfrmSanad::store_row()
{
    open_all_details();
    for (int level = 1; level <= 8; ++level)
        if (cell(detail_field(level)).empty()) set_cell(detail_field(level), std::int64_t { 0 });
    // A row the rows query holds as loaded is a stored line; a new row is not, and the
    // number it was given is free (the insert-row command moved the lines off it).
    const std::int64_t rno = db::to_int64(cell("rno"));
    if (adoqbs.state() != db::DatasetState::Insert && update_bs_row(rno)) return true;
    insert_into_bs();
    return false;
}

void TfrmSanad::store_at_a4()
{
    const bool updated = store_row();
    show_doc_sums();
    txtEDate.clear();
    txtCHNo.clear();
    pnlEDate.set_visible(false);
    clear_names();
    // A new line is in the grid as stored, with an empty row after it; an update is read
    // back as the store holds it.
    if (updated) {
        open_sanad_rows();
        append_blank_row();
    } else {
        set_next_rno();
    }
}

void TfrmSanad::store_at_c()
{
    const bool updated = store_row();
    show_doc_sums();
    txtEDate.clear();
    pnlEDate.set_visible(false);
    if (updated) open_sanad_rows();
    insert_row_above_first();
}

void TfrmSanad::undo_row()
{
    // A stored line returns to what was loaded; a new row is dropped, which closes the gap
    // an inserted row opened.
    if (m_fixed || !adoqbs.active() || adoqbs.state() == db::DatasetState::Browse) return;
    adoqbs.cancel();
}

void TfrmSanad::adoqbsAfterCancel(std::int64_t cancelled_rno)
{
    if (m_reloading) return;
    forms::swallow_errors([&] {
        const int moved = run("update \"bs\" set \"rno\" = \"rno\" - 1"
                              " where \"s#\" = :key and \"syear\" = :y and \"rno\" > :r",
                              { { "r", cancelled_rno } });
        if (moved > 0) open_sanad_rows();
    });
    forms::swallow_errors([&] { ensure_edit(); });
}

void TfrmSanad::adoqbsNewRecord()
{
    if (m_reloading) return;
    forms::swallow_errors([&] { strPrevDes = top_stored_line().second; });
}

void TfrmSanad::adoqbsAfterScroll()
{
    m_balance_lock.reset();
    if (m_reloading || !visible()) return;
    forms::swallow_errors([&] { show_row_titles(); });
    show_cheque_of_row();
}

void TfrmSanad::DBGrid1KeyDown(forms::KeyEvent& e)
{
    using forms::Key;
    if (e.key == Key::Up && DBGrid1.row() <= 0) {
        txtSDes.set_focus();
        e.clear();
        return;
    }
    if (e.key == Key::Escape && e.shift.none()) {
        // Escape closes the window from the grid as well, pending row and all.
        e.clear();
        btnExit.click();
        return;
    }
    if (!m_fixed) forms::swallow_errors([&] { ensure_edit(); });
    const int col = column();
    if (col != m_balance_lock) {
        if (col == colBed && amount("bes") != 0) DBGrid1.column(colBed).set_read_only(false);
        if (col == colBes && amount("bed") != 0) DBGrid1.column(colBes).set_read_only(false);
    }
    if (e.key == Key::Enter || e.key == Key::Up || e.key == Key::Down || e.key == Key::Left || e.key == Key::Right ||
        e.key == Key::Tab || e.key == Key::Escape || (e.key >= Key::F1 && e.key <= Key::F12))
        return;
    struct Need {
        int column;
        const char* field;
        const char* message;
        int focus;
    };
    static const Need needs[] = {
        { colMoein, "k#", sanad_tx::kMoeinNeedsKol, colKol },
        { colT1, "k#", sanad_tx::kTafsilNeedsKol, colKol },
        { colT1, "m#", sanad_tx::kTafsilNeedsMoein, colMoein },
        { colT1 + 1, "k#", sanad_tx::kRizNeedsKol, colKol },
        { colT1 + 1, "m#", sanad_tx::kRizNeedsMoein, colMoein },
        { colT1 + 1, "t#1", sanad_tx::kRizNeedsTafsil, colT1 },
    };
    for (const auto& need : needs) {
        if (need.column != col || !cell(need.field).empty()) continue;
        e.clear();
        services().message_box(need.message, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
        go_column(need.focus);
        return;
    }
}

bool TfrmSanad::chain_calls_for(int level)
{
    // Only a level that has accounts to choose calls the walk back: a has flag alone
    // would send the focus to a cell that nothing can fill.
    auto& c = prog.dmHoruf.ADOConnection;
    if (level == 1) {
        if (cell("k#").empty() || cell("m#").empty()) return false;
        auto moein = chart::find_moein(c, cell("k#"), cell("m#"));
        return moein && moein->have == chart::has_yes && !chart::tafsils_of_moein(c, cell("k#"), cell("m#")).empty();
    }
    if (cell("t#1").empty()) return false;
    auto t1 = chart::find_tafsil(c, cell("t#1"), 1);
    return t1 && t1->have == chart::has_yes && !chart::riz_tafsils_of_tafsil(c, cell("t#1")).empty();
}

void TfrmSanad::DBGrid1ColEnter()
{
    if (m_fixed || !adoqbs.active()) return;
    forms::swallow_errors([&] {
        const int col = column();
        // Past an empty t#1 or t#2 that the chain calls for, the walk goes back to it.
        for (int level : { 1, 2 }) {
            if (col > colT1 + level - 1 && cell(detail_field(level)).empty() && chain_calls_for(level) &&
                DBGrid1.column(colT1 + level - 1).visible()) {
                go_column(colT1 + level - 1);
                return;
            }
        }
        if (col == colBed) {
            txtDes.set_text(cell("des"));
            if (cell("bes").empty()) set_cell("bes", std::int64_t { 0 });
            if (cell("bed").empty()) set_cell("bed", std::int64_t { 0 });
            if (amount("bes") == 0) {
                DBGrid1.column(colBed).set_read_only(false);
                DBGrid1.column(colBes).set_read_only(true);
            }
        } else if (col == colBes) {
            if (cell("bed").empty()) set_cell("bed", std::int64_t { 0 });
            DBGrid1.column(colBed).set_read_only(false);
            DBGrid1.column(colBes).set_read_only(false);
        }
        if (m_balance_lock) DBGrid1.column(*m_balance_lock).set_read_only(true);
    });
}
