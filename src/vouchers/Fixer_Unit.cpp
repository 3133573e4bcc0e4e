/*
 * Marks vouchers of the current year as fixed, either for a range of numbers or for one month. A
 * click on BitBtn1 goes to by_number or by_month according to the open tab; both run their checks
 * through any and, if nothing stands in the way, one update in the same transaction. The outcome
 * is carried out of the transaction and only then shown in a message box. Whichever way the click
 * ends, the picker reloads its list afterwards.
 */
#include "vouchers/Fixer_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "session/ShamsiDate.h"
#include "vouchers/MaintenanceTexts.h"

#include <algorithm>
#include <cstdio>

// Inside this initializer list prog is the parameter, not the member: the member is declared after
// picker and is not yet set when picker is built.
TfrmFixer::TfrmFixer(Program& prog)
    : forms::Form(prog.services, "frmFixer")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , picker(prog, DBGrid1, adoqTemp, txtFrom, txtUntil, BitBtn1, rbfirst, rbLast,
             { .enter_fills = false, .title_sorts = false, .select_on_enter = true, .swallow_ctrl_delete = true })
    , prog(prog)
{
    set_help_context(16);
    set_caption(maint_tx::kFixCaption);
    tabPerSno.set_caption(maint_tx::kFixTabNumber);
    tabPerMonth.set_caption(maint_tx::kFixTabMonth);
    lblFrom.set_caption(maint_tx::kFixFrom);
    lblUntil.set_caption(maint_tx::kFixUntil);
    lblMonth.set_caption(maint_tx::kFixMonth);
    for (const char* month : month_names) cmbMonth.items().add(month);
    cmbMonth.set_style(forms::ComboStyle::DropDownList);
    BitBtn1.set_caption(maint_tx::kFixButton);
    grpGoTo.set_caption(maint_tx::kGoTo);
    TabControl.set_active_page(&tabPerSno);
    lay_out();
    wire_events();
}

void TfrmFixer::lay_out()
{
    using A = forms::Arrangement;
    pnlPerSno.set_arrangement(A::fields({ { lblFrom, txtFrom }, { lblUntil, txtUntil } }, 2));
    pnlPerMonth.set_arrangement(A::fields({ { lblMonth, cmbMonth } }));
    tabPerSno.set_arrangement(A::column({ pnlPerSno }));
    tabPerMonth.set_arrangement(A::column({ pnlPerMonth }));
    grpGoTo.set_arrangement(A::row({ rbfirst, rbLast }));
    set_arrangement(A::column({
        TabControl,
        A::row({ grpGoTo, A::stretch() }),
        A::fill(DBGrid1),
        A::buttons({ BitBtn1 }),
    }));
}

void TfrmFixer::wire_events()
{
    on_show = [this] {
        TabControl.set_active_page(&tabPerSno);
        picker.show();
    };
    on_close = [this](forms::CloseAction&) {
        txtFrom.set_text("");
        txtUntil.set_text("");
    };
    set_key_preview(true);
    on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Escape) {
            e.clear();
            close();
        }
    };
    cmbMonth.on_key_press = [](forms::KeyPressEvent& e) { e.clear(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
}

void TfrmFixer::BitBtn1Click()
{
    // The destructor runs on every way out of the click, early returns included, so the list is
    // read again after a success, a refusal or a failure. Errors are swallowed because an
    // exception leaving a destructor would end the program.
    struct Reload {
        RangePicker& picker;
        ~Reload() { forms::swallow_errors([&] { picker.load(); }); }
    } reload { picker };
    if (TabControl.active_page_index() == 0) by_number();
    else by_month();
}

// Tells whether the query finds at least one row. Only the parameters the statement names are
// bound, so one helper serves both tabs: by_month passes 0 for lo and hi, which its statement does
// not mention. It uses the shared connection and so takes part in the transaction its caller has
// open.
bool TfrmFixer::any(const std::string& sql, std::int64_t lo, std::int64_t hi, const std::string& month)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add(sql);
    for (const auto& name : q.param_names()) {
        if (name == "y") q.param("y") = prog.frmMain.strCurrentYear;
        else if (name == "lo") q.param("lo") = lo;
        else if (name == "hi") q.param("hi") = hi;
        else if (name == "yes") q.param("yes") = std::string(maint_tx::kYes);
        else if (name == "month") q.param("month") = month;
    }
    q.open();
    return !q.is_empty();
}

void TfrmFixer::by_number()
{
    if (!picker.boxes_filled(maint_tx::kFixEmpty, caption())) return;
    // Kept outside the try block because the log entries after it still need both numbers.
    std::int64_t a = 0;
    std::int64_t b = 0;
    try {
        a = db::to_int64(txtFrom.text());
        b = db::to_int64(txtUntil.text());
        // The two ends may be typed in either order: 20 and 10 give lo = 10 and hi = 20.
        const std::int64_t lo = std::min(a, b);
        const std::int64_t hi = std::max(a, b);
        auto& book = prog.dmHoruf.ADOConnection;
        std::optional<std::string> refusal;
        {
            // The checks and the update see the same headers.
            db::Transaction unit(book);
            // No unfixed voucher may stay below the range: with lo = 10, an unfixed voucher 9 of
            // the same year refuses the whole range. The coalesce makes a null fix count as
            // unfixed, like an empty one.
            if (any("select 1 from \"hs\" where \"syear\" = :y and \"s#\" < :lo and coalesce(\"fix\", '') = ''", lo, hi))
                refusal = maint_tx::kFixEarlier;
            else if (any("select 1 from \"hs\" where \"syear\" = :y and \"s#\" between :lo and :hi and \"ufix\" = :yes",
                         lo, hi))
                refusal = maint_tx::kFixIncomplete;
            else {
                db::Query q(book);
                q.sql().add("update \"hs\" set \"fix\" = :yes, \"tem\" = '' where \"syear\" = :y and \"s#\" between :lo and :hi");
                q.param("yes") = std::string(maint_tx::kYes);
                q.param("y") = prog.frmMain.strCurrentYear;
                q.param("lo") = lo;
                q.param("hi") = hi;
                q.exec_sql();
            }
            unit.commit();
        }
        if (refusal) {
            services().message_box(*refusal, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
            return;
        }
    } catch (const std::exception&) {
        services().message_box(maint_tx::kFixFailed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    const std::string message = maint_tx::kFixLog1 + txtFrom.text() + maint_tx::kFixLog2 + txtUntil.text() + maint_tx::kFixLog3;
    prog.frmPass.save_log_file(message, a);
    // A range of one number gets a single log entry, not two.
    if (a != b) prog.frmPass.save_log_file(message, b);
    services().message_box(maint_tx::kFixDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmFixer::by_month()
{
    if (cmbMonth.item_index() < 0) {
        services().message_box(maint_tx::kFixNoMonth, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        cmbMonth.set_focus();
        cmbMonth.drop_down();
        return;
    }
    // The list position counts from 0 and months from 1: the third entry has index 2 and gives
    // "03". The leading zero is needed to match the text in sdate.
    char number[12];
    std::snprintf(number, sizeof number, "%02d", cmbMonth.item_index() + 1);
    // The month's dates begin with the year, a slash and the month; the key is a
    // parameter and its two halves hold no pattern characters.
    const std::string key = prog.frmMain.strCurrentYear + "/" + number;
    try {
        auto& book = prog.dmHoruf.ADOConnection;
        bool incomplete = false;
        {
            db::Transaction unit(book);
            // Five characters cover a two-digit year, the slash and the month, as in 84/03. The
            // same condition goes to the check and the update, so both concern the same month.
            const std::string month = " and substr(\"sdate\", 1, 5) = :month";
            incomplete = any("select 1 from \"hs\" where \"syear\" = :y and \"ufix\" = :yes" + month, 0, 0, key);
            if (!incomplete) {
                db::Query q(book);
                q.sql().add("update \"hs\" set \"fix\" = :yes, \"tem\" = '' where \"syear\" = :y" + month);
                q.param("yes") = std::string(maint_tx::kYes);
                q.param("y") = prog.frmMain.strCurrentYear;
                q.param("month") = key;
                q.exec_sql();
            }
            unit.commit();
        }
        if (incomplete) {
            services().message_box(maint_tx::kFixIncomplete, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
            return;
        }
    } catch (const std::exception&) {
        services().message_box(maint_tx::kFixFailed, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    services().message_box(maint_tx::kFixDone, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
}
