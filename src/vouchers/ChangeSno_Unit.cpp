/*
 * Moves one voucher to another place in the year's sequence and shifts those in between by one.
 * The button handler reads the two numbers, refuses a permanent voucher at either of them and
 * hands over to move. That plans the change as old and new number pairs and passes it to the
 * delete window's in_both_books, which applies it to the sibling cheque book, the book and the
 * attachment folders. The list is loaded again however the attempt ends.
 */
#include "vouchers/ChangeSno_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/DelS_Unit.h"
#include "vouchers/MaintenanceTexts.h"
#include "vouchers/VoucherNumbers.h"

namespace {

// A move refused for numbers that would break the sequence; shown as the move's failure.
struct Refused : std::exception {};

}  // namespace

// The picker is handed the query and the controls, so they have to stay declared before it in the
// class: members are built in the order of their declaration.
TfrmChangeSno::TfrmChangeSno(Program& prog)
    : forms::Form(prog.services, "frmChangeSno")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , picker(prog, DBGrid1, adoqTemp, txtFrom, txtUntil, btnDo, rbfirst, rbLast,
             { .enter_fills = false, .title_sorts = false, .select_on_enter = false, .swallow_ctrl_delete = true })
    , prog(prog)
{
    set_help_context(14);
    set_caption(maint_tx::kMoveCaption);
    lblFrom.set_caption(maint_tx::kMoveFrom);
    lblUntil.set_caption(maint_tx::kMoveUntil);
    btnDo.set_caption(maint_tx::kMoveButton);
    grpGoTo.set_caption(maint_tx::kGoTo);
    btnClose.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmChangeSno::lay_out()
{
    using A = forms::Arrangement;
    grpGoTo.set_arrangement(A::row({ rbfirst, rbLast }));
    set_arrangement(A::column({
        A::fields({ { lblFrom, txtFrom }, { lblUntil, txtUntil } }, 2),
        A::row({ grpGoTo, A::stretch() }),
        A::fill(DBGrid1),
        A::buttons({ btnDo, btnClose }),
    }));
}

void TfrmChangeSno::wire_events()
{
    on_show = [this] { picker.show(); };
    on_close = [this](forms::CloseAction&) {
        txtFrom.set_text("");
        txtUntil.set_text("");
    };
    btnDo.on_click = [this] { btnDoClick(); };
    btnClose.on_click = [this] { close(); };
}

void TfrmChangeSno::btnDoClick()
{
    // Loads the list again on every way out, early returns included. Errors are swallowed because
    // an exception leaving a destructor would end the program.
    struct Reload {
        RangePicker& picker;
        ~Reload() { forms::swallow_errors([&] { picker.load(); }); }
    } reload { picker };

    if (!picker.boxes_filled(maint_tx::kMoveEmpty, caption())) return;
    std::int64_t from = 0;
    std::int64_t until = 0;
    try {
        from = db::to_int64(txtFrom.text());
        until = db::to_int64(txtUntil.text());
    } catch (const std::exception&) {
        services().message_box(maint_tx::kMoveFailed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    // Onto its own place nothing moves.
    if (from == until) return;
    {
        db::Query q(prog.dmHoruf.ADOConnection);
        q.sql().add("select \"s#\" from \"hs\" where \"syear\" = :y and \"s#\" in (:f, :u) and \"fix\" = :yes");
        // A null kind counts as 0 here; compared directly, null <> 3 would not be true and the row
        // would slip past the check.
        q.sql().add("and coalesce(\"skind\", 0) <> 3");
        q.param("y") = prog.frmMain.strCurrentYear;
        q.param("f") = from;
        q.param("u") = until;
        q.param("yes") = std::string(maint_tx::kYes);
        q.open();
        if (!q.is_empty()) {
            services().message_box(maint_tx::kMoveFixed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
            return;
        }
    }
    try {
        move(from, until);
    } catch (const std::exception&) {
        services().message_box(maint_tx::kMoveFailed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    // Reached only when move has returned, so a refused or failed move leaves no entry in the log.
    prog.frmPass.save_log_file(maint_tx::kMoveLog1 + txtFrom.text() + maint_tx::kMoveLog2 + txtUntil.text()
                                   + maint_tx::kMoveLog3,
                               0);
    services().message_box(maint_tx::kMoveDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmChangeSno::move(std::int64_t from, std::int64_t until)
{
    const std::string year = prog.frmMain.strCurrentYear;
    auto& book = prog.dmHoruf.ADOConnection;
    vouchers::NumberChanges changes;
    // Run by the cheque part and again by the book part, so it starts from an empty list;
    // otherwise the second run would add every pair twice. Without a sibling book only the book
    // part runs it.
    auto plan = [&] {
        changes.clear();
        const std::int64_t last = vouchers::last_saved_number(book, year);
        // Only a saved voucher moves, and only to a place in the sequence or just after it.
        if (from < 1 || from > last || until < 1 || until > last + 1) throw Refused {};
        // Towards the front: moving 7 to 3 gives 7 the number 3, and 3 to 6 become 4 to 7.
        if (until < from) {
            changes.emplace_back(from, until);
            vouchers::add_shift(changes, until, from - 1, 1);
        } else {
            // Towards the end the voucher lands just before the one now numbered until: moving 3
            // to 7 gives 3 the number 6, and 4 to 6 become 3 to 5. That is why last + 1 is
            // allowed: it means the very end.
            changes.emplace_back(from, until - 1);
            vouchers::add_shift(changes, from + 1, until - 1, -1);
        }
    };
    // The folder part runs after the book part and so uses the pairs that the book part planned
    // last.
    prog.frmDelS.in_both_books(
        [&](db::Connection& c) {
            plan();
            vouchers::renumber_vouchers(c, year, changes);
        },
        [&](db::Connection& cheques) {
            plan();
            vouchers::renumber(cheques, "sno", year, changes, false);
        },
        [&](vouchers::FolderMoves& folders) { folders.renumber(changes); });
}
