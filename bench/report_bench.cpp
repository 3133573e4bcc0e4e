// The general trial balance and the general ledger over a generated book, each beside its
// floor on the same engine in the same run: a bare GROUP BY over the lines for the trial
// balance (and, beside it, the same over the lines paired with their headers), the
// ledger's rows in its order without the joins for the ledger.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)
//   VELMORAN_BENCH_PLAN      set: each report's plan is printed as well

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <iostream>

namespace {

void run(const bench::EngineChoice& engine, int vouchers)
{
    bench::StartedBook started(engine, "report-bench", vouchers);
    ui::ScriptedServices& services = started.services;
    Program& prog = *started.prog;
    db::Connection& book = prog.dmHoruf.ADOConnection;

    db::Query bare_sum(book);
    // One pass over the lines: the unary plus keeps the planner off the account index, which
    // would fetch every line through it in account order and take several times as long.
    bare_sum.sql().add("select +\"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\" group by +\"bs\".\"k#\"");
    // The least a correct trial balance does: lines still being entered sit in bs under a
    // working key with no header and must not count, so each line of the year meets its
    // header.
    db::Query paired_sum(book);
    paired_sum.sql().add("select \"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"hs\" cross join \"bs\"");
    paired_sum.sql().add("where \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = :y and \"hs\".\"syear\" = \"bs\".\"syear\"");
    paired_sum.sql().add("group by \"bs\".\"k#\"");
    paired_sum.param("y") = prog.frmMain.strCurrentYear;
    bench::print_plan(engine.name, "the lines paired with headers", paired_sum);

    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    tkol.btnShow.click();
    db::Query& host = prog.frmReport.adoqTemp;
    bench::print_plan(engine.name, "the trial balance", host);
    // The report, its statement alone and the two floors, turn about.
    const auto tb_all = bench::turn_about(bench::repetitions(),
        { { [&] { tkol.btnShow.click(); } }, bench::opening(host), bench::opening(bare_sum), bench::opening(paired_sum) });
    const auto& [tb, tb_statement, tb_floor, tb_paired] = std::tie(tb_all[0], tb_all[1], tb_all[2], tb_all[3]);
    std::printf("%-9s trial balance: %d accounts, %d pages\n", engine.name.c_str(), host.record_count(),
        prog.frmReport.Viewer.pages().count());
    bench::write_rows(engine.name, "trial-balance", host);

    TfrmORDaftar& ledger = bench::first_account_ledger(prog, vouchers);
    const auto gl = bench::repeat(bench::repetitions(), [&] { ledger.btnShowDafKol.click(); });
    const auto gl_statement = bench::open_each_time(host);
    bench::print_plan(engine.name, "the ledger", host);
    std::printf("%-9s ledger of account %s: %d rows, %d pages\n", engine.name.c_str(), ledger.cmbKno.text().c_str(),
        host.record_count(), prog.frmReport.Viewer.pages().count());

    db::Query bare_ledger(book);
    bare_ledger.sql().add("select \"bs\".\"k#\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\", \"bs\".\"s#\", \"bs\".\"syear\"");
    bare_ledger.sql().add("from \"bs\" where \"bs\".\"k#\" = :k and \"bs\".\"syear\" = :y");
    bare_ledger.sql().add("order by \"bs\".\"syear\", \"bs\".\"s#\", \"bs\".\"bes\", \"bs\".\"rno\"");
    bare_ledger.param("k") = db::to_int64(db::Value(ledger.cmbKno.text()));
    bare_ledger.param("y") = prog.frmMain.strCurrentYear;
    const auto gl_floor = bench::open_each_time(bare_ledger);
    bench::print_plan(engine.name, "the ledger's floor", bare_ledger);

    bench::print(engine.name, "trial balance, statement", tb_statement, "bare group by over bs", tb_floor);
    bench::print(engine.name, "trial balance, statement and report", tb, "bare group by over bs", tb_floor);
    bench::print(engine.name, "trial balance, statement", tb_statement, "lines paired with headers", tb_paired);
    bench::print(engine.name, "ledger, statement", gl_statement, "bare ordered select", gl_floor);
    bench::print(engine.name, "ledger, statement and report", gl, "bare ordered select", gl_floor);
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

} // namespace

int main()
{
    return bench::run_on_engines("report_bench", run);
}
