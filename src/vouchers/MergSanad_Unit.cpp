/*
 * Runs the window that joins two vouchers of the current year. The picker fills the two number
 * boxes, btnDelClick turns them into a main and an other number, and merge does the work through
 * callbacks handed to in_both_books: one for the book, one for the cheques, one for the voucher
 * folders. All three work from one shared list of number changes, so lines, cheque rows and files
 * end up under the same numbers. In each of them the other voucher is joined to the main one
 * before the numbers above it move down.
 */
#include "vouchers/MergSanad_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/DelS_Unit.h"
#include "vouchers/MaintenanceTexts.h"
#include "vouchers/VoucherNumbers.h"

namespace {

// Thrown when a rule forbids the merge. btnDelClick catches it as a std::exception, so a refusal
// and a database error end in the same kMergeFailed message.
struct Refused : std::exception {};

}  // namespace

// btnDel is passed as the picker's action control: Enter in a filled second box moves the focus to
// it.
TfrmMergSanad::TfrmMergSanad(Program& prog)
    : forms::Form(prog.services, "frmMergSanad")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , picker(prog, DBGrid1, adoqTemp, txtSanadno1, txtSanadno2, btnDel, rbfirst, rbLast,
             { .enter_fills = true, .title_sorts = true, .select_on_enter = true, .swallow_ctrl_delete = true })
    , prog(prog)
{
    set_caption(maint_tx::kMergeHeading);
    lblHeading.set_caption(maint_tx::kMergeHeading);
    lblNumbers.set_caption(maint_tx::kMergeNumbers);
    lblAnd.set_caption(maint_tx::kMergeAnd);
    lblMain.set_caption(maint_tx::kMergeMain);
    btnDel.set_caption(maint_tx::kMergeButton);
    chkShowAll.set_caption(maint_tx::kShowAll);
    grpGoTo.set_caption(maint_tx::kGoTo);
    // These two hold the roles worked out by btnDelClick, are never shown, and have no place in
    // lay_out.
    txtMainSanad.set_visible(false);
    txtNoneMainSanad.set_visible(false);
    lay_out();
    wire_events();
}

void TfrmMergSanad::lay_out()
{
    using A = forms::Arrangement;
    grpGoTo.set_arrangement(A::row({ rbfirst, rbLast }));
    set_arrangement(A::column({
        lblHeading,
        A::row({ lblNumbers, txtSanadno1, lblAnd, txtSanadno2, A::stretch() }),
        A::row({ lblMain, rbNo1, rbNo2, A::stretch() }),
        A::row({ chkShowAll, grpGoTo, A::stretch() }),
        A::fill(DBGrid1),
        A::buttons({ btnDel }),
    }));
}

// The picker has already taken the grid's click, draw and key-down handlers in its own
// constructor. Setting one of those here would replace the picker's, which is why Escape is
// handled on key-up.
void TfrmMergSanad::wire_events()
{
    on_show = [this] { picker.show(); };
    btnDel.on_click = [this] { btnDelClick(); };
    // Only ticking acts; unticking leaves the list in the order it has.
    chkShowAll.on_click = [this] {
        if (chkShowAll.checked()) picker.load_unordered();
    };
    // Escape closes from the list only.
    DBGrid1.on_key_up = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Escape) close();
    };
}

void TfrmMergSanad::btnDelClick()
{
    // Its destructor reloads the list on every way out of this method, early returns included.
    // Errors are swallowed because an exception leaving a destructor would end the program.
    struct Reload {
        RangePicker& picker;
        ~Reload() { forms::swallow_errors([&] { picker.load(); }); }
    } reload { picker };

    if (txtSanadno1.text().empty() || txtSanadno2.text().empty()) {
        services().message_box(maint_tx::kMergeEmpty, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    if (!rbNo1.checked() && !rbNo2.checked()) {
        services().message_box(maint_tx::kMergeNoMain, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    if (services().message_box(maint_tx::kMergeAsk, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes)
        return;
    // The roles as the boxes stand when the button is pressed.
    txtMainSanad.set_text(rbNo1.checked() ? txtSanadno1.text() : txtSanadno2.text());
    txtNoneMainSanad.set_text(rbNo1.checked() ? txtSanadno2.text() : txtSanadno1.text());
    // Declared outside the try block because the log entry after it needs the number too.
    std::int64_t main = 0;
    try {
        main = db::to_int64(txtMainSanad.text());
        merge(main, db::to_int64(txtNoneMainSanad.text()));
    } catch (const std::exception&) {
        services().message_box(maint_tx::kMergeFailed, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    services().message_box(maint_tx::kMergeDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    prog.frmPass.save_log_file(maint_tx::kMergeLog1 + txtSanadno1.text() + maint_tx::kMergeAnd + txtSanadno2.text()
                                   + maint_tx::kMergeLog2,
                               main);
}

// Moves the lines of `other` behind those of `main`, drops the header of `other` and lowers each
// number above it by one. Refusals and database errors leave as exceptions for btnDelClick to
// report.
void TfrmMergSanad::merge(std::int64_t main, std::int64_t other)
{
    const std::string year = prog.frmMain.strCurrentYear;
    if (main == other) throw Refused {};
    vouchers::NumberChanges changes;
    std::int64_t merged = main;
    // Works out the shift and the joined voucher's final number. With main 7, other 4 and last 9,
    // numbers 5 to 9 become 4 to 8 and merged is 6. With main 4 and other 7, only 8 and 9 move and
    // merged stays 4.
    auto plan = [&](db::Connection& book) {
        // Two callbacks run this plan, so the list must start empty or the shifts would be entered
        // twice.
        changes.clear();
        const std::int64_t last = vouchers::last_saved_number(book, year);
        merged = main > other ? main - 1 : main;
        vouchers::add_shift(changes, other + 1, last, -1);
    };
    prog.frmDelS.in_both_books(
        [&](db::Connection& c) {
            // Sets just the parameters that a statement names, so one binder serves them all.
            // `merged` is read at binding time, so statements using :v must run after plan.
            auto bind = [&](db::Query& q) {
                for (const auto& name : q.param_names()) {
                    if (name == "y") q.param("y") = year;
                    else if (name == "m") q.param("m") = main;
                    else if (name == "n") q.param("n") = other;
                    else if (name == "yes") q.param("yes") = std::string(maint_tx::kYes);
                    else if (name == "v") q.param("v") = merged;
                }
            };
            auto number = [&](const std::string& sql) {
                db::Query q(c);
                q.sql().add(sql);
                bind(q);
                q.open();
                return q.field(0).as_integer();
            };
            auto exec = [&](const std::string& sql) {
                db::Query q(c);
                q.sql().add(sql);
                bind(q);
                q.exec_sql();
            };
            // Both must be saved vouchers of the year, and neither permanent.
            if (number("select count(*) from \"hs\" where \"syear\" = :y and \"s#\" in (:m, :n)") != 2) throw Refused {};
            if (number("select count(*) from \"hs\" where \"syear\" = :y and \"s#\" in (:m, :n) and \"fix\" = :yes") != 0)
                throw Refused {};
            plan(c);
            const std::int64_t r = number("select coalesce(max(\"rno\"), 0) from \"bs\" where \"syear\" = :y and \"s#\" = :m");
            db::Query lines(c);
            lines.sql().add("update \"bs\" set \"rno\" = \"rno\" + :r, \"s#\" = :m where \"syear\" = :y and \"s#\" = :n");
            bind(lines);
            // bind knows nothing of :r, so it is set separately.
            lines.param("r") = r;
            lines.exec_sql();
            // The header has to go before the renumbering, since the voucher at other + 1 takes
            // over this number.
            exec("delete from \"hs\" where \"syear\" = :y and \"s#\" = :n");
            if (c.table_exists("hf") && c.table_exists("bf")) {
                exec("update \"hf\" set \"s#\" = :m where \"syear\" = :y and \"s#\" = :n");
                exec("update \"bf\" set \"s#\" = :m where \"syear\" = :y and \"s#\" = :n");
            }
            // This can move the joined voucher itself, so the statements below find it by :v and
            // no longer by :m.
            vouchers::renumber_vouchers(c, year, changes);
            // The joined voucher's state follows its lines.
            const std::int64_t diff = number("select coalesce(sum(\"bed\"), 0) - coalesce(sum(\"bes\"), 0) from \"bs\""
                                             " where \"syear\" = :y and \"s#\" = :v");
            // Sums of 500 and 300 leave 200, so the voucher gets "ufix"; equal sums, or no lines
            // at all, give "tem". The opposite flag is emptied so that the two are never set
            // together here.
            exec(diff != 0 ? "update \"hs\" set \"ufix\" = :yes, \"tem\" = '' where \"syear\" = :y and \"s#\" = :v"
                           : "update \"hs\" set \"tem\" = :yes, \"ufix\" = '' where \"syear\" = :y and \"s#\" = :v");
        },
        [&](db::Connection& cheques) {
            plan(prog.dmHoruf.ADOConnection);
            db::Query q(cheques);
            // Must come before renumber: afterwards the rows of voucher other + 1 would carry the
            // number `other` and be swept into the main voucher as well.
            q.sql().add("update \"sno\" set \"s#\" = :m where \"syear\" = :y and \"s#\" = :n");
            q.param("m") = main;
            q.param("y") = year;
            q.param("n") = other;
            q.exec_sql();
            vouchers::renumber(cheques, "sno", year, changes, false);
        },
        // The other voucher's files join the main one's while both still hold their numbers.
        [&](vouchers::FolderMoves& folders) {
            folders.join(other, main);
            folders.renumber(changes);
        });
}
