/*
 * Prints the cheques of one account that fall due within a span of days starting today.
 * btnShowClick checks the choices, turns them into an account code and a date window, and builds
 * the query in the report form's own adoqTemp before running the report from there. A missing or
 * refused input ends the click before that shared query is touched.
 */
#include "treasury/ExpiredCheqs_Unit.h"

#include "reports/LevelReports.h"
#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "session/ShamsiDateSql.h"
#include "session/Text.h"
#include "treasury/ChequeReport.h"
#include "treasury/TreasuryTexts.h"

namespace tx = treasury_texts;

TfrmExpiredCheqs::TfrmExpiredCheqs(Program& prog)
    : forms::Form(prog.services, "frmExpiredCheqs")
    , prog(prog)
{
    set_caption(tx::expiredCaption);
    GroupBox1.set_caption(tx::expiredGroup);
    rbDar.set_caption(tx::asnadDar);
    rbPar.set_caption(tx::asnadPar);
    Label1.set_caption(tx::lblUpTo);
    Label2.set_caption(tx::lblDaysDue);
    btnShow.set_caption(tx::btnShowExpired);
    btnclose.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmExpiredCheqs::wire_events()
{
    btnShow.on_click = [this] { btnShowClick(); };
    btnclose.on_click = [this] { close(); };
    Label1.on_click = [this] { Label1Click(); };
    // Both options share one handler: Enter goes to the day box with its old text selected, so
    // that typing replaces it.
    for (auto* option : { &rbDar, &rbPar })
        option->on_key_down = [this](forms::KeyEvent& e) {
            if (e.key != forms::Key::Enter)
                return;
            e.clear();
            txtN_Day.select_all();
            txtN_Day.set_focus();
        };
    txtN_Day.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::Enter)
            return;
        e.clear();
        btnShow.set_focus();
    };
}

void TfrmExpiredCheqs::Label1Click()
{
    const auto window = cheque_report::due_window(services().now(), 5);
    services().message_box(window.end, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmExpiredCheqs::btnShowClick()
{
    if (!rbDar.checked() && !rbPar.checked()) {
        level_reports::warn(*this, tx::chooseDarPar);
        rbDar.set_focus();
        return;
    }
    if (txtN_Day.text().empty()) {
        level_reports::warn(*this, tx::needDays);
        txtN_Day.select_all();
        txtN_Day.set_focus();
        return;
    }
    // An empty result from day_count, or from account_code below, ends the click; both get the
    // form as well as the value to check.
    const auto days = cheque_report::day_count(*this, txtN_Day.text());
    if (!days)
        return;
    const bool payable = rbPar.checked();
    const TfrmMain& m = prog.frmMain;
    const auto kol = cheque_report::account_code(*this, payable ? m.strPardakhtaniCode : m.strDaryaftaniCode, payable);
    if (!kol)
        return;
    // Worked out once and used for both the filter and the report's parameters, so the dates
    // passed for printing are the ones the rows were chosen by.
    const auto window = cheque_report::due_window(services().now(), *days);
    // The button is disabled while this runs, so a second click cannot rebuild adoqTemp under a
    // report in progress.
    level_reports::with_button_disabled(btnShow, [&] {
        db::Query& q = prog.frmReport.adoqTemp;
        // Must come first: the calls after it only add conditions to the statement it starts.
        cheque_report::select_rows(q, *kol);
        cheque_report::add_not_settled(q, { false, true, false });
        // The year limits hs and the window limits bs.edate, each on its own. A cheque entered
        // this year but due early next year is therefore still listed when the window reaches that
        // far.
        q.sql().add("and \"hs\".\"syear\" = :year");
        cheque_report::add_date_range(q, "\"bs\".\"edate\"", "EF", window.today, "EU", window.end);
        // Sorting on plain text with two-digit years would put 00 ahead of 99.
        q.sql().add("order by " + four_digit_year_sql("\"bs\".\"edate\"", YearColumn::Text));
        q.param("year") = m.strCurrentYear;
        q.open();
        const auto params = cheque_report::due_params(m.RepTitle, payable, *days, window, m.strCurrentYear);
        prog.frmReport.run_report({ cheque_report::kLayout, params, false, true, nullptr, {} });
    });
}

void TfrmExpiredCheqs::lay_out()
{
    using A = forms::Arrangement;
    // Escape's own button: nothing for a user to read or press.
    btnclose.set_visible(false);
    GroupBox1.set_arrangement(A::column({
        A::row({ rbDar, rbPar, A::stretch() }),
        A::row({ Label1, txtN_Day, Label2, A::stretch() }),
    }));
    set_arrangement(A::column({ GroupBox1, A::stretch(), A::buttons({ btnShow, btnclose }) }));
}
