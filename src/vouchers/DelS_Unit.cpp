/*
 * Deletes a range of saved vouchers and closes the gap by moving the later numbers down. It also
 * holds in_both_books, the frame that the move window uses too: it applies one change of numbers
 * to the sibling cheque book, the book and the attachment folders. Within it the cheque book goes
 * first, while the book still has its old numbers, then the book, and the folder moves are written
 * down with it. The files themselves move only after the commit. If the book refuses its commit,
 * the sibling's earlier rows are put back.
 */
#include "vouchers/DelS_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/MaintenanceTexts.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

constexpr const char* kSibling = "dravinel";

}  // namespace

TfrmDelS::TfrmDelS(Program& prog)
    : forms::Form(prog.services, "frmDelS")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , adoqDravinel(prog.dmHoruf.adocDravinel)
    , picker(prog, DBGrid1, adoqTemp, txtFrom, txtUntil, btnDel, rbfirst, rbLast,
             { .enter_fills = true, .title_sorts = true, .select_on_enter = true, .swallow_ctrl_delete = false })
    , prog(prog)
{
    set_help_context(1333);
    set_caption(maint_tx::kDelCaption);
    lblFrom.set_caption(maint_tx::kDelFrom);
    lblUntil.set_caption(maint_tx::kDelUntil);
    btnDel.set_caption(maint_tx::kDelButton);
    chkShowAll.set_caption(maint_tx::kShowAll);
    grpGoTo.set_caption(maint_tx::kGoTo);
    btnclose.set_cancel(true);
    f111.set_shortcut(forms::Shortcut::parse("F11"));
    set_popup_menu(&pmnuDel);
    lay_out();
    wire_events();
}

void TfrmDelS::lay_out()
{
    using A = forms::Arrangement;
    grpGoTo.set_arrangement(A::row({ rbfirst, rbLast }));
    set_arrangement(A::column({
        A::fields({ { lblFrom, txtFrom }, { lblUntil, txtUntil } }, 2),
        A::row({ chkShowAll, grpGoTo, A::stretch() }),
        A::fill(DBGrid1),
        A::buttons({ btnDel, btnclose }),
    }));
}

void TfrmDelS::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction&) { FormClose(); };
    btnDel.on_click = [this] { btnDelClick(); };
    btnclose.on_click = [this] { close(); };
    f111.on_click = [this] { close(); };
    // Only ticking the box loads the list; clearing it leaves the list as it stands.
    chkShowAll.on_click = [this] {
        if (chkShowAll.checked()) picker.load_unordered();
    };
}

void TfrmDelS::FormShow()
{
    picker.show();
}

void TfrmDelS::FormClose()
{
    adoqTemp.close();
}

bool TfrmDelS::sibling_exists()
{
    return prog.frmMain.check_if_database_exists(kSibling);
}

// Runs the parts in a fixed order: cheques_part when there is a sibling, then book_part, then
// folders_part. Callers rely on it: a part may use what an earlier one worked out, but
// cheques_part must not count on anything set by book_part.
void TfrmDelS::in_both_books(const std::function<void(db::Connection& book)>& book_part,
                             const std::function<void(db::Connection& cheques)>& cheques_part,
                             const FoldersPart& folders_part)
{
    auto& book = prog.dmHoruf.ADOConnection;
    auto& cheques = prog.dmHoruf.adocDravinel;
    const std::string year = prog.frmMain.strCurrentYear;
    const std::filesystem::path drive = prog.frmPass.strDrive;
    // The parts read this table inside the transaction, for instance to spare vouchers still being
    // typed, so it has to exist by then.
    vouchers::ensure_working_keys_table(book);
    // The change is planned on the folders as they stand, so what an earlier change left
    // undone is finished first.
    std::vector<std::string> unmoved = vouchers::finish_folder_moves(book, drive);
    // Asked once and kept, so that opening the transaction and closing the connection later go by
    // the same answer.
    const bool sibling = sibling_exists();
    std::optional<db::Recordset> before;
    std::exception_ptr refused;
    // The moves are recorded after the book's own changes but in the same transaction, so a change
    // that is not committed leaves no folder moves behind.
    auto book_and_folders = [&] {
        book_part(book);
        vouchers::FolderMoves moves;
        folders_part(moves);
        moves.record(book, drive, year);
    };
    {
        db::Transaction book_unit(book);
        if (sibling) {
            db::Transaction cheques_unit(cheques);
            // Taken before cheques_part touches anything, as these rows are what a later refusal
            // by the book restores.
            before = sibling_rows(year);
            cheques_part(cheques);
            book_and_folders();
            // The two books have separate transactions. The sibling commits only after all the
            // work in both has succeeded, which leaves the book's own commit as the one step that
            // can still fail after it.
            cheques_unit.commit();
        } else {
            book_and_folders();
        }
        try {
            book_unit.commit();
        } catch (const std::exception&) {
            // Only a refused commit is kept for later. Errors from the parts leave the method
            // directly, before the sibling has committed.
            refused = std::current_exception();
        }
    }
    // The book refused its commit after the sibling had taken the change: the sibling gets
    // its rows back, and the command fails with the book's own reason.
    if (refused) {
        // Empty when there was no sibling, and then there is nothing to restore.
        if (before) put_back_sibling_rows(year, *before);
        std::rethrow_exception(refused);
    }
    if (sibling) cheques.close();
    // The change itself is committed: a failure to move its folders now is shown, and the
    // moves stay written down for the next start, but the command is not undone by it.
    try {
        const auto left = vouchers::finish_folder_moves(book, drive);
        // Leftovers of the earlier changes and of this one go into a single warning.
        unmoved.insert(unmoved.end(), left.begin(), left.end());
    } catch (const std::exception& e) {
        services().show_exception(e);
    }
    report_unmoved(unmoved);
}

db::Recordset TfrmDelS::sibling_rows(const std::string& year)
{
    db::Query q(prog.dmHoruf.adocDravinel);
    // Takes whatever columns the table has, so the rows can be put back without a column list to
    // maintain here.
    q.sql().add("select * from \"sno\" where \"syear\" = :y");
    q.param("y") = year;
    q.open();
    return q.recordset();
}

// Replaces all rows of the year, not just the changed ones. Delete and inserts share one
// transaction, committed only after the last row is in.
void TfrmDelS::put_back_sibling_rows(const std::string& year, const db::Recordset& rows)
{
    auto& cheques = prog.dmHoruf.adocDravinel;
    db::Transaction unit(cheques);
    {
        db::Query q(cheques);
        q.sql().add("delete from \"sno\" where \"syear\" = :y");
        q.param("y") = year;
        q.exec_sql();
    }
    std::string names;
    std::string values;
    // Columns s# and syear, for example, give the names "s#", "syear" and the values :c0, :c1. The
    // numbering ties each parameter to the position of its value in a row.
    for (std::size_t i = 0; i < rows.columns.size(); ++i) {
        names += (i ? ", \"" : "\"") + rows.columns[i] + "\"";
        values += (i ? ", :c" : ":c") + std::to_string(i);
    }
    db::Query insert(cheques);
    insert.sql().add("insert into \"sno\" (" + names + ") values (" + values + ")");
    for (const auto& row : rows.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) insert.param("c" + std::to_string(i)) = row[i];
        insert.exec_sql();
    }
    unit.commit();
}

void TfrmDelS::report_unmoved(const std::vector<std::string>& unmoved)
{
    if (unmoved.empty()) return;
    services().message_box(vouchers::unmoved_message(unmoved), "", ui::MessageKind::Warning, ui::Buttons::Ok);
}

// Closes the gap that deleting lower to upper leaves in the cheque book. Deleting 5 to 7 gives k =
// 3, so 8 becomes 5 and 9 becomes 6. The last number is read from the book, which must therefore
// not be renumbered yet, and the deleted rows must already be gone, or the shifted ones would meet
// them.
void TfrmDelS::shift_SNo_in_Dravinel_SNO_Table(const std::string& upper, const std::string& lower)
{
    const std::int64_t hi = db::to_int64(upper);
    const std::int64_t k = hi - db::to_int64(lower) + 1;
    vouchers::NumberChanges changes;
    vouchers::add_shift(changes, hi + 1,
                        vouchers::last_saved_number(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear), -k);
    vouchers::renumber(adoqDravinel.connection(), "sno", prog.frmMain.strCurrentYear, changes, false);
}

void TfrmDelS::btnDelClick()
{
    // Empties both boxes on every way out. As it runs last, the log text further down can still be
    // made from what was typed.
    struct EmptyBoxes {
        TfrmDelS& f;
        ~EmptyBoxes()
        {
            f.txtFrom.set_text("");
            f.txtUntil.set_text("");
        }
    } empty_boxes { *this };

    if (txtFrom.text().empty() || txtUntil.text().empty()) {
        services().message_box(maint_tx::kDelEmpty, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    if (services().message_box(maint_tx::kDelAsk, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes)
        return;
    const std::string year = prog.frmMain.strCurrentYear;
    try {
        const std::int64_t a = db::to_int64(txtFrom.text());
        const std::int64_t b = db::to_int64(txtUntil.text());
        // The boxes may be filled in either order: 9 and 4 mean the range 4 to 9.
        const std::int64_t lo = std::min(a, b);
        const std::int64_t hi = std::max(a, b);
        {
            db::Query q(prog.dmHoruf.ADOConnection);
            // A single permanent voucher in the range stops the whole deletion, before either book
            // is touched.
            q.sql().add("select 1 from \"hs\" where \"syear\" = :y and \"s#\" between :lo and :hi and \"fix\" = :yes");
            q.param("y") = year;
            q.param("lo") = lo;
            q.param("hi") = hi;
            q.param("yes") = std::string(maint_tx::kYes);
            q.open();
            if (!q.is_empty()) {
                picker.load();
                services().message_box(maint_tx::kDelFixed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
                return;
            }
        }
        // The range as the book holds it: numbers past its last voucher name no voucher.
        std::int64_t last = 0;
        // Filled by the book part and read by the folder part, which runs after it.
        vouchers::NumberChanges changes;
        in_both_books(
            [&](db::Connection& book) {
                // Read before the delete below, which can take away the very voucher that has the
                // last number.
                last = vouchers::last_saved_number(book, year);
                for (const char* table : { "hs", "bs" }) {
                    db::Query q(book);
                    std::string sql = std::string("delete from \"") + table
                        + "\" where \"syear\" = :y and \"s#\" between :lo and :hi";
                    // A voucher still being typed is not a saved voucher of the range.
                    if (std::string(table) == "bs")
                        sql += " and \"s#\" not in (select \"wkey\" from \"working_keys\" where \"syear\" = :y)";
                    q.sql().add(sql);
                    q.param("y") = year;
                    q.param("lo") = lo;
                    // Cut to the last saved voucher: with 10 as the last, a range of 8 to 50
                    // deletes 8 to 10.
                    q.param("hi") = std::min(hi, last);
                    q.exec_sql();
                }
                changes.clear();
                // Deleting 4 to 6 of 10 moves 7 to 10 down by 3, to 4 to 7. When the range reaches
                // the last voucher, nothing stands after it to move.
                vouchers::add_shift(changes, hi + 1, last, -(hi - lo + 1));
                // Invoices of a deleted voucher are kept, filed under no voucher.
                if (book.table_exists("hf") && book.table_exists("bf"))
                    for (const char* table : { "hf", "bf" }) {
                        db::Query q(book);
                        // Has to come before the renumbering: afterwards the freed numbers belong
                        // to vouchers that moved down, and their invoices would be detached
                        // instead.
                        q.sql().add(std::string("update \"") + table
                                    + "\" set \"s#\" = 0 where \"syear\" = :y and \"s#\" between :lo and :hi");
                        q.param("y") = year;
                        q.param("lo") = lo;
                        q.param("hi") = std::min(hi, last);
                        q.exec_sql();
                    }
                vouchers::renumber_vouchers(book, year, changes);
            },
            [&](db::Connection&) {
                // The book is still as it was, since this part runs first, so this gives the same
                // number the book part will read as last.
                const std::int64_t top = vouchers::last_saved_number(prog.dmHoruf.ADOConnection, year);
                adoqDravinel.close();
                adoqDravinel.sql().clear();
                adoqDravinel.sql().add("delete from \"sno\" where \"syear\" = :y and \"s#\" between :lo and :hi");
                adoqDravinel.param("y") = year;
                adoqDravinel.param("lo") = lo;
                adoqDravinel.param("hi") = std::min(hi, top);
                adoqDravinel.exec_sql();
                // Given the typed range and not the cut one, so the shift has the same size as the
                // book's.
                shift_SNo_in_Dravinel_SNO_Table(std::to_string(hi), std::to_string(lo));
            },
            [&](vouchers::FolderMoves& folders) {
                // The deleted vouchers' folders leave first, since the renumbering then gives
                // their numbers to the vouchers that follow.
                for (std::int64_t n = lo; n <= std::min(hi, last); ++n) folders.set_aside(n);
                folders.renumber(changes);
            });
        const std::string message
            = maint_tx::kDelLog1 + txtFrom.text() + maint_tx::kDelLog2 + txtUntil.text() + maint_tx::kDelLog3;
        // Logged under each end of the range as typed, and only once when both are the same
        // voucher.
        prog.frmPass.save_log_file(message, a);
        if (a != b) prog.frmPass.save_log_file(message, b);
        picker.load();
        services().message_box(maint_tx::kDelDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    } catch (const std::exception&) {
        // Numbers that cannot be read and errors rethrown by in_both_books end in this one
        // message.
        services().message_box(maint_tx::kDelFailed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
    }
}
