#include "vouchers/Sanad_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"
#include "vouchers/SanadTexts.h"
#include "vouchers/VoucherNumbers.h"

// ---- the window ---------------------------------------------------------------------------

void TfrmSanad::FormCreate()
{
    Build_editmask();
    // Until the main window is shown after login, the usual cheque accounts apply.
    prog.frmMain.strDaryaftaniCode = "1113";
    prog.frmMain.strPardakhtaniCode = "2111";
}

void TfrmSanad::FormShow()
{
    m_closing = false;
    txtEDate.clear();
    txtSecondary.clear();
    new_sanad();
    txtSumBed.set_text("0");
    txtSumBes.set_text("0");
    txtDiff.set_text("0");
    refresh_totals_display();
    txtSecondary.set_text("0");
    txtAtf.set_text(std::to_string(calc_atf_number()));
    reload_banks();
    if (txtDate.can_focus()) txtDate.set_focus();
    else set_active_control(&txtDate);
}

void TfrmSanad::FormActivate()
{
    const std::string kol = cmbKol.text();
    const std::string moein = cmbMoein.text();
    init_Kcombos();
    init_Mcombos();
    cmbKol.set_text(kol);
    cmbMoein.set_text(moein);
}

void TfrmSanad::new_sanad()
{
    clear_names();
    txtDes.clear();
    init_Kcombos();
    open_new(calc_s_number());
}

// The number drawn for a new voucher may be saved by another workstation before its change
// is handled: read again then, it would name that voucher and load it for typing into.
// A number the window puts in the box itself always opens a new voucher.
void TfrmSanad::open_new(std::int64_t next)
{
    txtSno.set_text(std::to_string(next), forms::AllowCallback::No);
    m_fixed = false;
    DBGrid1.set_read_only(false);
    txtAttach.set_enabled(true);
    txtSDes.set_enabled(true);
    txtDate.set_enabled(true);
    open_all_details();
    start_new(next);
    clear_names();
    load_sanad_header();
    show_doc_sums();
}

void TfrmSanad::start_new(std::int64_t next)
{
    m_loaded = false;
    reserve_working_key(next);
    level_layout(prog.frmMain.intLevels);
    if (!visible() && m_closing) return;
    open_sanad_rows();
    append_blank_row();
}

void TfrmSanad::txtSnoChange()
{
    // While the number is retyped, or when letters reach the box, nothing is loaded.
    if (!text::all_digits(txtSno.text())) return;
    const std::int64_t number = db::to_int64(txtSno.text());
    m_fixed = if_sanad_fixed(number);
    DBGrid1.set_read_only(m_fixed);
    txtAttach.set_enabled(!m_fixed);
    txtSDes.set_enabled(!m_fixed);
    txtDate.set_enabled(!m_fixed);
    if (m_fixed) lock_all_details();
    else open_all_details();
    const int next = calc_s_number();
    if (number >= next) {
        open_new(next);   // a number past the next shows the next
        return;
    }
    // A stored voucher: its own number addresses its lines. A new voucher set aside keeps
    // its reservation until the window closes or a new voucher takes it up again.
    m_loaded = true;
    txtSno1.set_text(txtSno.text());
    Button1Click();
}

void TfrmSanad::Button1Click()
{
    clear_names();
    open_sanad_rows();
    load_sanad_header();
    show_doc_sums();
    if (!m_fixed && !adoqbs.is_empty()) {
        adoqbs.first();
        adoqbs.edit();
    }
}

void TfrmSanad::open_sanad(std::int64_t sno)
{
    if (!visible()) show();
    txtSno.set_text(std::to_string(sno));
}

void TfrmSanad::complete_date()
{
    const std::string year = prog.frmMain.strCurrentYear;
    if (txtDate.text() != year + "/  /  ") return;
    const std::string today = prog.frmMain.MiladyToShamsi(date_value(services().now()));
    if (today.substr(0, 2) == year) txtDate.set_text(today);
}

void TfrmSanad::txtDateKeyDown(forms::KeyEvent& e)
{
    using forms::Key;
    if (e.key == Key::Up) {
        txtSno.set_focus();
        e.clear();
        return;
    }
    if (e.key != Key::Enter && e.key != Key::Left && e.key != Key::Down) return;
    const Key key = e.key;
    e.clear();
    complete_date();
    if (!if_Date_valid(txtDate.text())) {
        services().message_box(sanad_tx::kBadDate, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        txtDate.clear();
        txtDate.set_focus();
        return;
    }
    if (key == Key::Down) txtSDes.set_focus();
    else txtAttach.set_focus();
}

void TfrmSanad::txtDateExit()
{
    if (!if_Date_valid(txtDate.text())) txtDate.clear();
}

void TfrmSanad::txtAttachKeyPress(forms::KeyPressEvent& e)
{
    forms::refuse_non_digit(e);
}

void TfrmSanad::txtAttachChange()
{
    const std::string text = txtAttach.text();
    if (text.empty() || text.size() >= 5) txtAttach.set_text("0");
}

void TfrmSanad::txtSDesKeyDown(forms::KeyEvent& e)
{
    using forms::Key;
    if (e.key == Key::Enter) {
        e.clear();
        go_column(colKol);
        if (cell("rno").empty()) set_next_rno();
    } else if (e.key == Key::Up) {
        e.clear();
        txtDate.set_focus();
    } else if (e.key == Key::Down) {
        e.clear();
        go_column(colRno);
    }
}

void TfrmSanad::txtSecondaryKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch == "\r") {
        if (!txtSecondary.text().empty()) txtDate.set_focus();
        e.clear();
        return;
    }
    forms::refuse_non_digit(e);
}

// ---- save and close ---------------------------------------------------------------------

void TfrmSanad::btnSaveClick()
{
    save_sanad();
}

bool TfrmSanad::save_sanad()
{
    if (txtAtf.text().empty()) txtAtf.set_text(std::to_string(calc_atf_number()));
    if (!if_Date_valid(txtDate.text())) {
        services().message_box(sanad_tx::kBadDate, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        txtDate.clear();
        return false;
    }
    if (stored_line_count() == 0) {
        if (!m_closing) close();
        return true;
    }
    if (boolCloseSave &&
        services().message_box(sanad_tx::kAskSave, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return false;
    // The current row counts when it is about to be stored with the rest.
    std::int64_t bed = return_sum_bed_for_this_doc();
    std::int64_t bes = return_sum_bes_for_this_doc();
    const bool current_counts = !m_fixed && row_complete() && !if_rno_exists(cell("rno").empty() ? 0 : db::to_int64(cell("rno")));
    if (current_counts) {
        bed += amount("bed");
        bes += amount("bes");
    }
    if (bed != bes &&
        services().message_box(sanad_tx::kAskIncomplete, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return false;
    if (!m_fixed && adoqbs.active() && adoqbs.state() != db::DatasetState::Browse) {
        if (column() == colBed) {
            if (cell("bed").empty()) set_cell("bed", std::int64_t { 0 });
            if (amount("bed") != 0) set_cell("bes", std::int64_t { 0 });
        } else if (column() == colBes) {
            if (cell("bes").empty()) set_cell("bes", std::int64_t { 0 });
            if (amount("bes") != 0) set_cell("bed", std::int64_t { 0 });
        }
    }
    if (!m_fixed && row_complete()) store_at_c();
    // The voucher is saved with its lines numbered from 1: the blank row the insert-row
    // command opened goes again, and takes its gap with it.
    if (!m_fixed && adoqbs.active() && adoqbs.state() == db::DatasetState::Insert) adoqbs.cancel();
    show_doc_sums();
    const bool incomplete = return_sum_bed_for_this_doc() != return_sum_bes_for_this_doc();
    if (txtSecondary.text().empty()) txtSecondary.set_text("0");
    bool refused = false;
    bool numbered = false;   // a new voucher took its number
    std::int64_t final_number = 0;
    {
        // Drawing the number and writing the voucher is one unit: a second workstation
        // saving at the same moment waits and draws the next number.
        auto& c = prog.dmHoruf.ADOConnection;
        db::Transaction t(c);
        final_number = calc_s_number();
        const std::int64_t key = db::to_int64(working_key());
        if (m_loaded && if_sanad_in_hs_exist(key)) {
            refused = if_sanad_fixed(key);
            if (!refused)
                run("update \"hs\" set \"sdate\" = :d, \"satach\" = :a, \"sdes\" = :des, \"ufix\" = :u, \"tem\" = :t,"
                    " \"secondary\" = :sec, \"atf\" = :atf where \"s#\" = :key and \"syear\" = :y",
                    { { "d", txtDate.text() }, { "a", db::to_int64(txtAttach.text()) }, { "des", txtSDes.text() },
                      { "u", std::string(incomplete ? kYes : "") }, { "t", std::string(incomplete ? "" : kYes) },
                      { "sec", db::to_int64(txtSecondary.text()) }, { "atf", db::to_int64(txtAtf.text()) } });
        } else {
            move_key_off(final_number);
            fix_current_Sno(final_number);
            const std::int64_t atf = calc_atf_number();
            txtAtf.set_text(std::to_string(atf));
            run("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")"
                " values (:s, :d, 0, '', :a, :des, :y, :u, :t, '', :sec, :atf)",
                { { "s", final_number }, { "d", txtDate.text() }, { "a", db::to_int64(txtAttach.text()) },
                  { "des", txtSDes.text() }, { "u", std::string(incomplete ? kYes : "") },
                  { "t", std::string(incomplete ? "" : kYes) }, { "sec", db::to_int64(txtSecondary.text()) },
                  { "atf", atf } });
            if (!m_loaded) {
                run("delete from \"working_keys\" where \"id\" = :id", { { "id", m_key_id } });
                numbered = true;
            }
        }
        if (!refused) t.commit();
    }
    if (numbered) {
        // The voucher is saved whatever becomes of its files; a failure to file them is told.
        try {
            file_attachments(final_number);
        } catch (const std::exception& error) {
            services().show_exception(error);
        }
        m_key_id = 0;
    }
    // Told only once the database is free again.
    if (refused) {
        services().message_box(sanad_tx::kFixedVoucher, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return false;
    }
    if (m_closing) return true;
    new_sanad();
    if (txtDate.can_focus()) txtDate.set_focus();
    txtAtf.set_text(std::to_string(calc_atf_number()));
    return true;
}

void TfrmSanad::btnExitClick()
{
    m_closing = true;
    close();
}

void TfrmSanad::FormCloseQuery(bool& can_close)
{
    if (m_closing) return;
    if (stored_line_count() == 0) return;
    switch (services().message_box(sanad_tx::kAskSaveOnClose, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel)) {
    case ui::ModalResult::Yes: {
        boolCloseSave = true;
        m_closing = true;
        bool saved = false;
        try {
            saved = save_sanad();
        } catch (...) {
            m_closing = false;
            throw;
        }
        // A save that stopped at one of its checks keeps the window and the typed lines.
        if (!saved) {
            m_closing = false;
            can_close = false;
        }
        break;
    }
    case ui::ModalResult::No:
        forms::swallow_errors([&] { adoqbs.cancel(); });
        break;
    default: can_close = false; break;
    }
}

void TfrmSanad::FormClose(forms::CloseAction& action)
{
    m_closing = true;
    txtDate.clear();
    show_all_tafsils();
    pnlEDate.set_visible(false);
    txtSDes.clear();
    txtAttach.set_text("0");
    m_reloading = true;
    adoqbs.close();
    m_reloading = false;
    delete_temporary_rows();
    m_closing = false;
}
