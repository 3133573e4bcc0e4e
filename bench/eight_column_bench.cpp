// The eight-column general trial balance over a generated book whose current year opens
// with an opening voucher, beside the bare aggregate of the same lines on the same engine
// in the same run, as a ratio.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "reports/TKol8_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <iostream>

namespace {

void run(const bench::EngineChoice& engine, int vouchers)
{
    bench::StartedBook started(engine, "eight-column-bench", vouchers);
    ui::ScriptedServices& services = started.services;
    Program& prog = *started.prog;
    services.on_modal("frmReport", [](forms::Form&) { return ui::ModalResult::Cancel; }, true);
    db::Connection& book = prog.dmHoruf.ADOConnection;
    db::Query& host = prog.frmReport.adoqTemp;
    const std::string year = prog.frmMain.strCurrentYear;

    // The year's first voucher opens it, so the statement splits the opening from the turnover.
    db::Query opening(book);
    opening.sql().add("update \"hs\" set \"skind\" = 2 where \"s#\" = 1 and \"syear\" = :y");
    opening.param("y") = year;
    opening.exec_sql();

    db::Query floor_query(book);
    // One pass over the year's lines: the unary plus keeps the planner off the account index.
    floor_query.sql().add("select +\"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\"");
    floor_query.sql().add("where \"bs\".\"syear\" = :y group by +\"bs\".\"k#\"");
    floor_query.param("y") = year;
    const auto floor = bench::open_each_time(floor_query);

    TfrmTkol8& w = prog.frmTkol8;
    w.txtSF.set_text("1");
    w.txtSU.set_text(std::to_string(vouchers));
    w.chkAll.set_checked(true);
    const auto whole = bench::repeat(bench::repetitions(), [&] { w.btnShow.click(); });
    const auto statement = bench::open_each_time(host);
    std::printf("%-9s eight-column general balance: %d accounts, %zu pages\n", engine.name.c_str(),
                host.record_count(), prog.frmReport.Viewer.document().pages.size());
    bench::print(engine.name, "eight-column general, statement", statement, "bare group by over bs", floor);
    bench::print(engine.name, "eight-column general, statement and report", whole, "bare group by over bs", floor);
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("eight_column_bench", run);
}
