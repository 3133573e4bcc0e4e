// The eight-column trial balances of the general, subsidiary and detail level over a
// generated book whose current year opens with an opening voucher, each beside the bare
// aggregate of the same lines on the same engine in the same run, as a ratio, and beside
// the bare pairing of those lines with their headers, which every right statement does.
// The general and subsidiary balances are also timed and checked row for row against the
// plain statement that pairs each line with its header and its chart names before grouping.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)

#include "bench_support.h"

#include "install/counted_lines.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "reports/TKol8_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/ReportFilter.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <functional>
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

    // The plain paired statement: every line with its header and its chart names, the
    // opening voucher apart, grouped by code and name; extra joins and codes per level.
    auto paired_sql = [](const std::string& codes, const std::string& joins, const std::string& order) {
        const std::string opening = "coalesce(\"hs\".\"skind\", 0) = 2";
        return "select " + codes + ", sum(case when " + opening + " then \"bs\".\"bed\" else 0 end),"
               " sum(case when " + opening + " then \"bs\".\"bes\" else 0 end),"
               " sum(case when " + opening + " then 0 else \"bs\".\"bed\" end),"
               " sum(case when " + opening + " then 0 else \"bs\".\"bes\" end)"
               " from \"hs\" cross join \"bs\" join \"Kol\" on \"Kol\".\"K#\" = \"bs\".\"k#\"" + joins +
               " where \"hs\".\"s#\" = \"bs\".\"s#\" and (\"hs\".\"ufix\" is null or \"hs\".\"ufix\" = '')"
               " and \"hs\".\"syear\" = :y and \"hs\".\"syear\" = \"bs\".\"syear\" and \"hs\".\"s#\" between 1 and :su"
               " group by " + codes + " order by " + order;
    };
    // The pairing alone, written bare: every line of the year's complete vouchers in the
    // range with its header, summed per code, the opening voucher not even set apart. No
    // right statement does less, for a voucher's lines count only by its header; the bare
    // group by over bs skips the pairing altogether.
    auto pairing_sql = [](const std::string& codes) {
        return "select " + codes + ", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\")"
               " from \"hs\" join \"bs\" on \"bs\".\"s#\" = \"hs\".\"s#\" and \"bs\".\"syear\" = \"hs\".\"syear\""
               " where " + install::complete_voucher("hs") + " and \"hs\".\"syear\" = :y"
               " and \"hs\".\"s#\" between 1 and :su group by " + codes;
    };
    // before: what the window needs again before each run (a run empties the detail boxes).
    auto measure = [&](const char* what, forms::Button& button, const std::string& floor_sql,
                       const std::string& pairing, const std::string& paired,
                       const std::function<void()>& before = {}) {
        db::Query floor_query(book);
        floor_query.sql().add(floor_sql);
        floor_query.param("y") = year;
        db::Query pairing_query(book);
        pairing_query.sql().add(pairing);
        pairing_query.param("y") = year;
        pairing_query.param("su") = std::int64_t { vouchers };
        const auto whole = bench::repeat(bench::repetitions(), [&] { button.click(); }, before);
        // The statement and both floors turn about, so that a change of load falls on all alike.
        const auto timed = bench::turn_about(bench::repetitions(),
                                             { bench::opening(host), bench::opening(floor_query),
                                               bench::opening(pairing_query) });
        const auto& statement = timed[0];
        const auto& floor = timed[1];
        const auto& pairing_time = timed[2];
        bench::print_plan(engine.name, what, host);
        bench::print_plan(engine.name, std::string(what) + "'s floor", floor_query);
        bench::print_plan(engine.name, std::string(what) + "'s bare pairing", pairing_query);
        bench::write_rows(engine.name, what, host);
        std::printf("%-9s %s: %d rows, %zu pages\n", engine.name.c_str(), what, host.record_count(),
                    prog.frmReport.Viewer.document().pages.size());
        bench::print(engine.name, std::string(what) + ", statement", statement, "bare group by over bs", floor);
        bench::print(engine.name, std::string(what) + ", statement and report", whole, "bare group by over bs", floor);
        bench::print(engine.name, std::string(what) + ", statement", statement, "bare pairing", pairing_time);
        bench::print(engine.name, std::string(what) + ", statement and report", whole, "bare pairing",
                     pairing_time);
        if (paired.empty())
            return;
        db::Query plain(book);
        plain.sql().add(paired);
        plain.param("y") = year;
        plain.param("su") = std::int64_t { vouchers };
        const auto plain_time = bench::open_each_time(plain);
        bench::print(engine.name, std::string(what) + ", plain paired statement", plain_time, "bare group by over bs",
                     floor);
        // The report's rows as the layout reads them: codes, names, then the four sums.
        const std::string printed = bench::rows_of(host);
        std::printf("%-9s %s: rows %s the plain paired statement's\n", engine.name.c_str(), what,
                    printed == bench::rows_of(plain) ? "equal to" : "DIFFER FROM");
    };

    TfrmTkol8& w = prog.frmTkol8;
    w.txtSF.set_text("1");
    w.txtSU.set_text(std::to_string(vouchers));
    w.chkAll.set_checked(true);
    // One pass over the year's lines: the unary plus keeps the planner off the account index.
    measure("eight-column general", w.btnShow,
            "select +\"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\""
            " where \"bs\".\"syear\" = :y group by +\"bs\".\"k#\"",
            pairing_sql("\"bs\".\"k#\""), paired_sql("\"Kol\".\"K#\", \"Kol\".\"KName\"", "", "\"Kol\".\"K#\""));
    w.txtSU.set_text(std::to_string(vouchers));
    measure("eight-column subsidiary", w.btnMoeinShow,
            "select +\"bs\".\"k#\", +\"bs\".\"m#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\""
            " where \"bs\".\"syear\" = :y group by +\"bs\".\"k#\", +\"bs\".\"m#\"",
            pairing_sql("\"bs\".\"k#\", \"bs\".\"m#\""), paired_sql("\"bs\".\"k#\", \"Moein\".\"MName\", \"bs\".\"m#\", \"Kol\".\"KName\"",
                       " join \"Moein\" on \"Moein\".\"K#\" = \"bs\".\"k#\" and \"Moein\".\"M#\" = \"bs\".\"m#\"",
                       "\"bs\".\"k#\", \"bs\".\"m#\""));

    TfrmTMoein8& d = prog.frmTMoein8;
    d.txtSF.set_text("1");
    d.txtSU.set_text(std::to_string(vouchers));
    d.chkAll.set_checked(true);
    // With all accounts ticked the detail codes are asked for but bound nothing.
    auto codes = [&] {
        d.cmbTnoF.set_text("0");
        d.cmbTnoU.set_text("0");
    };
    measure("eight-column detail", d.btnShow,
            "select +\"bs\".\"k#\", +\"bs\".\"m#\", +\"bs\".\"t#1\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\")"
            " from \"bs\" where \"bs\".\"syear\" = :y group by +\"bs\".\"k#\", +\"bs\".\"m#\", +\"bs\".\"t#1\"",
            pairing_sql("\"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"t#1\""), {}, codes);
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("eight_column_bench", run);
}
