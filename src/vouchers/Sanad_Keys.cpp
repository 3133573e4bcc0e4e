/*
 * Gives the voucher window its shortcut keys and carries out what they start: row commands,
 * balancing an amount, descriptions, reports, help and attachments. wire_keys ties the menu items
 * and buttons to the methods below it. Commands that change a row stop when m_fixed is set or the
 * grid's query is closed. Inserting and deleting renumber the stored lines in "bs" directly and
 * then reopen the rows, so the grid shows the table's numbering again. Attachments follow the
 * voucher's state: a loaded voucher's files lie under its number, while a new one's wait under
 * m_key_id until save_sanad has drawn a number and calls file_attachments.
 */
#include "vouchers/Sanad_Unit.h"

#include "platform/os/files.h"
#include "platform/os/os_error.h"
#include "platform/os/paths.h"
#include "program/Program.h"
#include "accounts/DesSelect_Unit.h"
#include "reports/TafsilMos_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Attachments_Unit.h"
#include "vouchers/Gardesh_Unit.h"
#include "vouchers/Help_Unit.h"
#include "vouchers/Search_Unit.h"
#include "session/ShamsiDate.h"
#include "vouchers/AttachmentFolders.h"
#include "vouchers/SanadTexts.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

void TfrmSanad::wire_keys()
{
    const std::pair<forms::MenuItem*, const char*> shortcuts[] = {
        { &mnuHelp, "F1" },     { &mnuKeys, "F2" },       { &mnuSearch, "F5" },    { &mnuInsertRow, "F6" },
        { &mnuDeleteRow, "F7" }, { &mnuTafMos, "F8" },    { &mnuBalance, "F9" },   { &mnuTurnover, "F11" },
        { &mnuCalc, "Ctrl+F2" }, { &mnuStdDes, "Ctrl+Insert" }, { &mnuRepeatDes, "Insert" },
    };
    for (const auto& [item, key] : shortcuts) item->set_shortcut(key);
    mnuHelp.on_click = [this] { show_help_topic(); };
    mnuKeys.on_click = [this] { show_key_help(); };
    mnuSearch.on_click = [this] { show_search(); };
    mnuInsertRow.on_click = [this] { insert_row_above(); };
    mnuDeleteRow.on_click = [this] { delete_row(); };
    mnuTafMos.on_click = [this] { show_tafsil_balance(); };
    mnuBalance.on_click = [this] { put_difference(); };
    mnuTurnover.on_click = [this] { show_turnover(); };
    mnuCalc.on_click = [this] { start_calculator(); };
    mnuStdDes.on_click = [this] { pick_standard_description(); };
    mnuRepeatDes.on_click = [this] { repeat_description(); };
    DBGrid1.set_popup_menu(&pmnuGrid);
    pmnuGrid.set_auto_popup(false);

    btnKeys.set_caption(sanad_tx::kKeysButton);
    btnKeys.set_tab_stop(false);
    btnKeys.on_click = [this] { show_key_help(); };
    btnAttach.set_caption("+");
    btnAttach.set_hint(sanad_tx::kAttachHint);
    btnAttach.set_tab_stop(false);
    btnAttach.on_click = [this] { add_attachments(); };
    lblAttach.on_click = [this] { lblAttachClick(); };
    // font() is copied into a local here, so the underline shows only once the changed copy is
    // handed back with set_font.
    lblAttach.on_mouse_enter = [this] {
        forms::Font font = lblAttach.font();
        font.underline = true;
        lblAttach.set_font(font);
    };
    lblAttach.on_mouse_leave = [this] {
        forms::Font font = lblAttach.font();
        font.underline = false;
        lblAttach.set_font(font);
    };
}

// ---- row commands ---------------------------------------------------------------------

void TfrmSanad::insert_row_at(std::int64_t rno)
{
    run("update \"bs\" set \"rno\" = \"rno\" + 1 where \"s#\" = :key and \"syear\" = :y and \"rno\" >= :r",
        { { "r", rno } });
    open_sanad_rows();
    adoqbs.append();
    go_column(colKol);
    set_cell("rno", rno);
}

// Inserts before the current row. The number is read before any cancel, because cancelling drops
// the row that cell() reads from.
void TfrmSanad::insert_row_above()
{
    if (m_fixed || !adoqbs.active() || adoqbs.is_empty()) return;
    const std::string text = cell("rno");
    if (text.empty()) return;
    const std::int64_t rno = db::to_int64(text);
    // A new row goes first, closing the gap it may have opened, so that the numbers stay
    // one after another.
    if (adoqbs.state() == db::DatasetState::Insert) adoqbs.cancel();
    insert_row_at(rno);
}

// Deletes the current row after asking. A row without both account codes and a number is left
// alone, without a question. A row still being inserted is only cancelled; a stored one is deleted
// from the table and the later lines move down.
void TfrmSanad::delete_row()
{
    if (m_fixed || !adoqbs.active() || adoqbs.is_empty()) return;
    const std::string rno_text = cell("rno");
    if (cell("k#").empty() || cell("m#").empty() || rno_text.empty()) return;
    if (services().message_box(sanad_tx::kAskDeleteRow, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo) !=
        ui::ModalResult::Yes)
        return;
    if (adoqbs.state() == db::DatasetState::Insert) {
        // Nothing of it is stored: dropping it closes the gap an inserted row opened.
        adoqbs.cancel();
        show_doc_sums();
        return;
    }
    const std::int64_t rno = db::to_int64(rno_text);
    {
        // The line, the numbers after it and the log row go together.
        db::Transaction t(prog.dmHoruf.ADOConnection);
        const int deleted = run("delete from \"bs\" where \"s#\" = :key and \"syear\" = :y and \"rno\" = :r", { { "r", rno } });
        // The later lines move only if a line really went; otherwise two lines could end up with
        // the same number. Deleting 2 from 1, 2, 3, 4 leaves 1, 3, 4, which becomes 1, 2, 3.
        if (deleted > 0) {
            // The log takes the number shown in the box, while the lines themselves are addressed
            // by the working key, which can differ for a new voucher.
            save_log_file(sanad_tx::kLogRow + std::to_string(rno) + sanad_tx::kLogDeleted, db::to_int64(txtSno.text()));
            run("update \"bs\" set \"rno\" = \"rno\" - 1 where \"s#\" = :key and \"syear\" = :y and \"rno\" > :r",
                { { "r", rno } });
        }
        t.commit();
    }
    open_sanad_rows();
    show_doc_sums();
    // Only a loaded voucher is marked here; a new one gets its header row in save_sanad, which
    // sets the mark from the sums at that time.
    if (m_loaded && txtDiff.text() != "0") update_sanad_to_ufix(db::to_int64(working_key()));
    append_blank_row();
}

// Gives the debit and credit the table holds for the current row, or nothing when the row is not
// stored. The table is asked instead of the cells, since the cells may already hold typed changes.
// A null amount counts as 0.
std::optional<std::pair<std::int64_t, std::int64_t>> TfrmSanad::stored_amounts()
{
    if (adoqbs.state() == db::DatasetState::Insert || cell("rno").empty()) return std::nullopt;
    const std::int64_t rno = db::to_int64(cell("rno"));
    if (!if_rno_exists(rno)) return std::nullopt;
    const std::string where = " from \"bs\" where \"s#\" = :key and \"syear\" = :y and \"rno\" = :r";
    return std::pair { number_of("select coalesce(\"bed\", 0)" + where, { { "r", rno } }),
                       number_of("select coalesce(\"bes\", 0)" + where, { { "r", rno } }) };
}

// Fills the current row with the amount that makes both sides equal. Sums of 900 debit and 700
// credit give a new row a credit of 200. If the row is already stored with a credit of 100, the
// others come to 900 and 600, so its credit becomes 300.
void TfrmSanad::put_difference()
{
    if (m_fixed || !adoqbs.active()) return;
    std::int64_t d = txtSumBed.text().empty() ? 0 : db::to_int64(txtSumBed.text());
    std::int64_t c = txtSumBes.text().empty() ? 0 : db::to_int64(txtSumBes.text());
    // A stored row balances the others: its own amount is not part of what it makes up.
    if (const auto stored = stored_amounts()) {
        d -= stored->first;
        c -= stored->second;
    }
    // When the other lines already balance, the row keeps whatever amounts it has.
    if (d == c) return;
    const bool credit = d > c;
    set_cell(credit ? "bed" : "bes", std::int64_t { 0 });
    set_cell(credit ? "bes" : "bed", credit ? d - c : c - d);
    // The side set to 0 is locked and remembered in m_balance_lock. The other side is opened
    // explicitly, as an earlier call may have locked it when the difference lay the other way.
    m_balance_lock = credit ? colBed : colBes;
    DBGrid1.column(*m_balance_lock).set_read_only(true);
    DBGrid1.column(credit ? colBes : colBed).set_read_only(false);
    go_column(credit ? colBes : colBed);
}

// Before the first line is stored there is no previous description to repeat, so the voucher's own
// description is used.
void TfrmSanad::repeat_description()
{
    if (m_fixed || !adoqbs.active()) return;
    set_cell("des", stored_line_count() > 0 ? strPrevDes : txtSDes.text());
}

void TfrmSanad::pick_standard_description()
{
    if (m_fixed || !adoqbs.active()) return;
    auto& picker = prog.frmDesSelect;
    // The account codes go in before init_adoqDes so that they are set when it prepares the list.
    // The choice is taken over only on Ok; closing the picker otherwise leaves the description as
    // it was.
    picker.KNo = cell("k#");
    picker.MNo = cell("m#");
    picker.init_adoqDes();
    if (picker.show_modal() == ui::ModalResult::Ok) set_cell("des", picker.strDes);
}

// ---- windows the keys open --------------------------------------------------------------

void TfrmSanad::show_tafsil_balance()
{
    auto& report = prog.frmTafMos;
    const int levels = prog.frmMain.intLevels;
    if (levels == 1) {
        report.strTafLevel = "1";
        report.set_caption(sanad_tx::kTafMosCaption);
    } else if (levels == 2) {
        report.strTafLevel = "2";
        report.set_caption(sanad_tx::kRizTafMosCaption);
        report.btnShowRizTafMos.set_visible(true);
    } else {
        return;
    }
    report.show_modal();
}

void TfrmSanad::show_key_help() { prog.frmHelp.show_modal(); }

void TfrmSanad::show_search() { prog.frmSearch.show_modal(); }

void TfrmSanad::show_turnover() { prog.frmGardesh.show_modal(); }

void TfrmSanad::start_calculator() { services().desktop(ui::DesktopRequest::Calculator); }

void TfrmSanad::show_help_topic()
{
    const std::pair<const forms::Control*, const char*> topics[] = {
        { &txtSno, "111" }, { &txtDate, "112" }, { &txtAttach, "113" }, { &txtSDes, "114" },
        { &cmbKol, "116" }, { &cmbMoein, "117" }, { &cmbT1, "118" },
    };
    // Topic "11" stands when the active control is not in the table, as when the grid has the
    // focus; from txtDate it becomes "112".
    std::string topic = "11";
    for (const auto& [control, number] : topics)
        if (active_control() == control) topic = number;
    prog.frmMain.open_help(topic);
}

// ---- attachments ----------------------------------------------------------------------

fs::path TfrmSanad::attachments_root()
{
    return vouchers::attachments_of_year(prog.frmPass.strDrive, prog.frmMain.strCurrentYear);
}

// Numbers restart every year and a new voucher's number is only drawn at its save, so a
// voucher's files are filed by year and final number. Till then they wait under the
// reservation, which, unlike the working key, no other workstation's save can move.
fs::path TfrmSanad::pending_attachment_folder()
{
    return attachments_root() / ("new-" + std::to_string(m_key_id));
}

// A loaded voucher already has its final number, so its files go straight to that folder. For a
// new one the number in the box may still change at the save, so it is not used.
fs::path TfrmSanad::attachment_folder()
{
    if (m_loaded) return attachments_root() / txtSno.text();
    return pending_attachment_folder();
}

void TfrmSanad::add_attachments()
{
    const fs::path folder = attachment_folder();
    os::ensure_folder(folder);
    // Each file is tried on its own: one that cannot be copied is reported and the rest still
    // follow. A failure to create the folder is not caught here and reaches the caller.
    for (const fs::path from : services().open_files_dialog(ui::FileDialog {})) {
        try {
            os::copy_file(from, folder / from.filename());
        } catch (const os::OsError&) {
            // The user is told which file is not with the voucher; the copy's own reason is
            // the platform's and says nothing the name does not.
            services().message_box(std::string(sanad_tx::kAttachNotCopied) + "\n" + from.string(), caption(),
                                   ui::MessageKind::Warning, ui::Buttons::Ok);
        }
    }
}

void TfrmSanad::show_attachments()
{
    const fs::path folder = attachment_folder();
    // The folder's existence alone decides. Without one the user is offered to add files, and the
    // attachments window is not opened in that pass.
    if (!fs::is_directory(folder)) {
        if (services().message_box(sanad_tx::kNoAttachments, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo) ==
            ui::ModalResult::Yes)
            add_attachments();
        return;
    }
    prog.frmAttachments.set_path(folder);
    prog.frmAttachments.refresh();
    prog.frmAttachments.show_modal();
}

void TfrmSanad::lblAttachClick() { show_attachments(); }

// Moves the waiting files to the folder of the number just drawn. save_sanad calls it after its
// commit and before clearing m_key_id, which is still needed to find the waiting folder. A voucher
// without such a folder has nothing to file.
void TfrmSanad::file_attachments(std::int64_t final_number)
{
    const fs::path pending = pending_attachment_folder();
    if (!fs::is_directory(pending)) return;
    const fs::path target = attachments_root() / std::to_string(final_number);
    // Files already under the number stay beside this voucher's; one of the same name gives way.
    os::ensure_folder(target);
    for (const fs::path& file : os::entries_in(pending, os::Entries::Files))
        os::copy_file(file, target / file.filename());
    // Deleted only after every copy has succeeded; if one throws, the waiting folder is still
    // there.
    os::delete_folder(pending);
}

void TfrmSanad::discard_pending_attachments()
{
    // Zero means no reservation is held, as after a save that filed the attachments, so there is
    // no waiting folder to remove.
    if (m_key_id == 0) return;
    const fs::path pending = pending_attachment_folder();
    os::delete_folder(pending);
}
