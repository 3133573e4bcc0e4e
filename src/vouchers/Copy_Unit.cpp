/*
 * Copies a voucher's lines and header under the next free number of the year. The button handler
 * reads the source number, calls copy, logs both numbers and reports the result. Inside copy one
 * transaction spans the search for the source, the choice of the new numbers and both inserts. The
 * lines go in before the header, because the header's marks are worked out from the copied lines.
 */
#include "vouchers/Copy_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/MaintenanceTexts.h"
#include "vouchers/VoucherNumbers.h"

#include <memory>

namespace {

// Thrown by copy and caught in btnCopyClick like any other failure, so the user sees the general
// failure message.
struct NoSuchVoucher : std::exception {};

}  // namespace

TfrmCopy::TfrmCopy(Program& prog)
    : forms::Form(prog.services, "frmCopy")
    , prog(prog)
{
    set_help_context(15);
    set_caption(maint_tx::kCopyCaption);
    lblSno.set_caption(maint_tx::kCopyLabel);
    btnCopy.set_caption(maint_tx::kCopyButton);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmCopy::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::fields({ { lblSno, txtSno } }), A::buttons({ btnCopy, btnExit }) }));
}

void TfrmCopy::wire_events()
{
    btnCopy.on_click = [this] { btnCopyClick(); };
    btnExit.on_click = [this] { close(); };
    txtSno.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter || txtSno.text().empty()) return;
        e.clear();
        btnCopy.set_focus();
    };
}

void TfrmCopy::btnCopyClick()
{
    if (txtSno.text().empty()) return;
    try {
        const std::int64_t source = db::to_int64(txtSno.text());
        const std::int64_t c = copy(source);
        prog.frmPass.save_log_file(maint_tx::kCopyLog1 + std::to_string(source) + maint_tx::kCopyLog2
                                       + std::to_string(c) + maint_tx::kCopyLog3,
                                   source);
        services().message_box(maint_tx::kCopyDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    } catch (const std::exception&) {
        services().message_box(maint_tx::kCopyFailed, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    }
    // After success and failure alike the number is selected, so typing replaces it.
    txtSno.set_focus();
    txtSno.select_all();
}

std::int64_t TfrmCopy::copy(std::int64_t source)
{
    auto& book = prog.dmHoruf.ADOConnection;
    const std::string year = prog.frmMain.strCurrentYear;
    // Done ahead of the transaction. The keys table is where vouchers still being typed hold their
    // numbers.
    vouchers::ensure_working_keys_table(book);
    db::Transaction unit(book);
    // Builds a query and fills just those of :y, :s and :c that its text names. Other parameters,
    // such as :ufix, :tem and :atf of the header, are left to the caller, who must set them before
    // running it. Where the text has no :c, the second argument is ignored.
    auto query = [&](const std::string& sql, std::int64_t c) {
        auto q = std::make_unique<db::Query>(book);
        q->sql().add(sql);
        for (const auto& name : q->param_names()) {
            if (name == "y") q->param("y") = year;
            else if (name == "s") q->param("s") = source;
            else if (name == "c") q->param("c") = c;
        }
        return q;
    };
    auto found = query("select count(*) from \"hs\" where \"syear\" = :y and \"s#\" = :s", 0);
    found->open();
    if (found->field(0).as_integer() == 0) throw NoSuchVoucher {};
    // Both numbers are taken inside the transaction that also inserts the rows carrying them.
    const std::int64_t c = vouchers::next_saved_number(book, year);
    const std::int64_t atf = vouchers::next_atf_number(book, year);
    // A voucher being typed under the number the copy takes moves on first.
    vouchers::move_key_off(book, year, c);
    // The two column lists pair up by position, with :c in the place of the old number. A column
    // added to one must be added to the other at the same place, or values land in the wrong
    // field.
    auto lines = query("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\","
                       " \"t#7\", \"t#8\", \"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\","
                       " \"alarmdes\", \"bank\") select :c, \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\","
                       " \"t#6\", \"t#7\", \"t#8\", \"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\","
                       " \"alarmdate\", \"alarmdes\", \"bank\" from \"bs\" where \"syear\" = :y and \"s#\" = :s",
                       c);
    lines->exec_sql();
    // A copy is an ordinary voucher again: never permanent, incomplete or temporary by its
    // balance.
    auto balance = query("select coalesce(sum(\"bed\"), 0) - coalesce(sum(\"bes\"), 0) from \"bs\""
                         " where \"syear\" = :y and \"s#\" = :c",
                         c);
    // Sums the lines just inserted under the new number, so it has to follow their insert. A
    // voucher without lines gives 0 and counts as balanced.
    balance->open();
    const bool even = balance->field(0).as_integer() == 0;
    auto header = query("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\","
                        " \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\") select :c, \"sdate\", 0, \"sstatus\","
                        " \"satach\", \"sdes\", \"syear\", :ufix, :tem, '', 0, :atf from \"hs\""
                        " where \"syear\" = :y and \"s#\" = :s",
                        c);
    // Exactly one of the two marks is set. With debits of 500 and credits of 300 the difference is
    // 200, so the copy is incomplete; with 500 on both sides it is temporary.
    header->param("ufix") = even ? std::string() : std::string(maint_tx::kYes);
    header->param("tem") = even ? std::string(maint_tx::kYes) : std::string();
    header->param("atf") = atf;
    header->exec_sql();
    unit.commit();
    return c;
}
