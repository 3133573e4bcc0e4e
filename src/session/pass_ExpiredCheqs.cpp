/*
 * Reports the cheques falling due within the given number of days at login, and leaves without a
 * report when the day count or account code is unusable or no row matches.
 */
#include "session/pass_Unit.h"

#include "program/Program.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "treasury/ChequeReport.h"

void TfrmPass::show_expired_on_run(const std::string& days)
{
    const auto n = cheque_report::day_count(*this, days);
    if (!n)
        return;
    // The main window reads the codes and the heading only once it shows, after this.
    TfrmMain& m = prog.frmMain;
    m.Init_DarPar();
    const auto kol = cheque_report::account_code(*this, m.strPardakhtaniCode, true);
    if (!kol)
        return;
    const auto window = cheque_report::due_window(services().now(), *n);
    // Builds one statement in adoqTemp: the conditions follow the select and the ordering goes
    // last. The query stays open because the report reads its rows.
    cheque_report::select_rows(adoqTemp, *kol);
    cheque_report::add_not_settled(adoqTemp, {});
    cheque_report::add_date_range(adoqTemp, "\"bs\".\"edate\"", "EF", window.today, "EU", window.end);
    adoqTemp.sql().add("order by \"hs\".\"s#\"");
    adoqTemp.open();
    if (adoqTemp.is_empty()) {
        adoqTemp.close();
        return;
    }
    const auto params = cheque_report::due_params(m.saved_RepTitle(), true, *n, window, m.strCurrentYear);
    prog.frmReport.run_report({ cheque_report::kLayout, params, false, true, &adoqTemp, {} });
}
