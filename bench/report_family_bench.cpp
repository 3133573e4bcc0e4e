// The detail trial balance, the subsidiary and detail ledgers, the journal and the monthly
// operations over a generated book, each beside the bare aggregate or select of the same
// rows on the same engine in the same run, as a ratio.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)
//   VELMORAN_BENCH_PLAN      set: the plan of each report and of its floor is printed as well
//   VELMORAN_BENCH_ROWS      a folder: each report's rows and its printed document are written
//                            there, to compare two builds

#include "bench_support.h"

#include "install/counted_lines.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/viewer.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "reports/TAmaliyat_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "reports/ReportFilter.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace {

// With VELMORAN_BENCH_ROWS naming a folder, the document a report's viewer shows is written
// there beside its rows, as the HTML it is drawn from.
void write_document(const std::string& engine, const std::string& what, const report::Viewer& viewer)
{
    const char* folder = std::getenv("VELMORAN_BENCH_ROWS");
    if (!folder || !*folder)
        return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (engine + "-" + what + ".html")) << viewer.html();
}

// The general and subsidiary account with the most lines that carry a detail account.
std::pair<std::string, std::string> busiest(db::Connection& book, const std::string& year)
{
    db::Query q(book);
    q.sql().add("select \"bs\".\"k#\", \"bs\".\"m#\", count(*) from \"bs\"");
    q.sql().add("where \"bs\".\"t#1\" <> 0 and \"bs\".\"syear\" = :y group by \"bs\".\"k#\", \"bs\".\"m#\"");
    q.sql().add("order by count(*) desc limit 1");
    q.param("y") = year;
    q.open();
    if (q.is_empty())
        return { "0", "0" };
    return { q.field(0).as_string(), q.field(1).as_string() };
}

void run(const bench::EngineChoice& engine, int vouchers)
{
    bench::StartedBook started(engine, "report-family-bench", vouchers);
    ui::ScriptedServices& services = started.services;
    Program& prog = *started.prog;
    services.on_modal("frmReport", [](forms::Form&) { return ui::ModalResult::Cancel; }, true);
    db::Connection& book = prog.dmHoruf.ADOConnection;
    db::Query& host = prog.frmReport.adoqTemp;
    const std::string year = prog.frmMain.strCurrentYear;
    const auto [kol, moein] = busiest(book, year);
    const std::string all = std::to_string(vouchers);

    auto query_of = [&](const std::string& sql, bool of_account) {
        auto q = std::make_unique<db::Query>(book);
        q->sql().add(sql);
        if (of_account) {
            q->param("k") = db::to_int64(db::Value(kol));
            q->param("m") = db::to_int64(db::Value(moein));
        }
        q->param("y") = year;
        return q;
    };
    // The floor: the same rows from the lines alone, no headers, chart or filter. Where
    // pairing is given, the lines are timed once more with their complete vouchers' headers
    // and nothing else: what reading the headers costs whatever the report does around it.
    auto report = [&](const char* what, forms::Button& button, const std::string& floor_sql, const char* floor_name,
                      bool of_account = true, const std::string& pairing = {}) {
        const auto floor_query = query_of(floor_sql, of_account);
        const auto paired_query = pairing.empty() ? nullptr : query_of(pairing, of_account);
        // The report, its statement and the floors are timed turn about, so that a change in
        // the machine's load falls on all of them alike and their ratio holds.
        button.click();
        // Each run of the report starts, as its statement does, from the window's query closed:
        // else it would pay for dropping the rows the statement's own timing read last, which
        // a user's run never has.
        std::vector<bench::Timed> timed_what { { [&] { button.click(); }, [&] { host.close(); } }, bench::opening(host),
                                               bench::opening(*floor_query) };
        if (!pairing.empty())
            timed_what.push_back(bench::opening(*paired_query));
        // Laying the rows of the last run out once more: what the report adds to its
        // statement, apart from the window's own work.
        timed_what.push_back({ [&] { (void)prog.frmReport.IRep->pages(); } });
        const auto timed = bench::turn_about(bench::repetitions(), timed_what);
        const auto& whole = timed[0];
        const auto& statement = timed[1];
        const auto& floor = timed[2];
        bench::print_plan(engine.name, what, host);
        bench::write_rows(engine.name, what, host);
        write_document(engine.name, what, prog.frmReport.Viewer);
        bench::print_plan(engine.name, floor_name, *floor_query);
        std::printf("%-9s %s: %d rows, %zu pages\n", engine.name.c_str(), what, host.record_count(),
                    prog.frmReport.Viewer.document().pages.size());
        bench::print(engine.name, std::string(what) + ", statement", statement, floor_name, floor);
        bench::print(engine.name, std::string(what) + ", statement and report", whole, floor_name, floor);
        bench::print(engine.name, std::string(what) + ", its layout alone", timed.back(), floor_name, floor);
        if (!pairing.empty()) {
            const char* paired_name = "the same paired with headers";
            bench::print_plan(engine.name, paired_name, *paired_query);
            bench::print(engine.name, std::string(what) + ", statement", statement, paired_name, timed[3]);
        }
    };
    // The lines of the account joined to their headers by year and number, complete
    // vouchers only: the least any account-led report reads.
    const std::string paired_lines = " from \"bs\" join \"hs\" on \"hs\".\"syear\" = \"bs\".\"syear\""
                                     " and \"hs\".\"s#\" = \"bs\".\"s#\" and " + install::complete_voucher("hs") +
                                     " where \"bs\".\"k#\" = :k and \"bs\".\"m#\" = :m and \"bs\".\"syear\" = :y";
    const std::string paired_ledger = paired_lines + " order by \"bs\".\"s#\", \"bs\".\"bes\", \"bs\".\"rno\"";

    TfrmTTafsil& tt = prog.frmTTafsil;
    tt.show();
    tt.txtSU.set_text(all);
    tt.cmbKno.set_text(kol);
    tt.cmbKname.set_text("k");
    tt.cmbMno.set_text(moein);
    tt.cmbMname.set_text("m");
    report("detail trial balance", tt.btnShow,
           "select \"bs\".\"t#1\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\" where \"bs\".\"k#\" = :k"
           " and \"bs\".\"m#\" = :m and \"bs\".\"syear\" = :y group by \"bs\".\"t#1\"",
           "bare group by over bs", true,
           "select \"bs\".\"t#1\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\")" + paired_lines + " group by \"bs\".\"t#1\"");

    TfrmDaftMoein& dm = prog.frmDaftMoein;
    dm.show();
    dm.txtSU.set_text(all);
    dm.cmbKno.set_text(kol);
    dm.cmbMno.set_text(moein);
    dm.cmbMno2.set_text(moein);
    report("subsidiary ledger", dm.btnShow,
           "select \"bs\".\"m#\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\", \"bs\".\"s#\" from \"bs\""
           " where \"bs\".\"k#\" = :k and \"bs\".\"m#\" = :m and \"bs\".\"syear\" = :y"
           " order by \"bs\".\"s#\", \"bs\".\"bes\", \"bs\".\"rno\"",
           "bare ordered select", true,
           "select \"bs\".\"m#\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\", \"bs\".\"s#\", \"hs\".\"sdate\"" + paired_ledger);

    TfrmDaftTaf& dt = prog.frmDaftTaf;
    dt.show();
    dt.txtSU.set_text(all);
    dt.cmbKno.set_text(kol);
    dt.cmbMno.set_text(moein);
    dt.cmbTafsil.set_text("0");
    dt.cmbTafsil2.set_text("999999");
    report("detail ledger", dt.btnShow,
           "select \"bs\".\"t#1\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\", \"bs\".\"s#\" from \"bs\""
           " where \"bs\".\"k#\" = :k and \"bs\".\"m#\" = :m and \"bs\".\"syear\" = :y"
           " order by \"bs\".\"s#\", \"bs\".\"bes\", \"bs\".\"rno\"",
           "bare ordered select", true,
           "select \"bs\".\"t#1\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\", \"bs\".\"s#\", \"hs\".\"sdate\"" + paired_ledger);

    // The journal's least work: the range's lines read once and summed per voucher, account
    // and side, each row given what the journal prints beside its figures (its voucher's
    // date and description, its account's name) by a bare join, in the journal's order:
    // the same rows as the report. The lines alone, summed per voucher and account without
    // a word of text, are printed beside it for comparison; they are fewer rows than the
    // journal prints.
    TfrmRuzname& ruz = prog.frmRuzname;
    ruz.FormShow();
    ruz.txtSU.set_text(std::to_string(std::min(vouchers, 2000)));
    const std::string journal_lines =
        "with \"g\" as (select \"bs\".\"s#\" as \"s\", \"bs\".\"k#\" as \"k\", sum(\"bs\".\"bed\") as \"d\","
        " sum(\"bs\".\"bes\") as \"c\", count(case when \"bs\".\"bed\" <> 0 or \"bs\".\"bes\" = 0 then 1 end) as \"dn\","
        " count(case when \"bs\".\"bes\" <> 0 then 1 end) as \"cn\" from \"bs\""
        " where \"bs\".\"syear\" = :y and \"bs\".\"s#\" between 1 and 2000 group by \"bs\".\"s#\", \"bs\".\"k#\")";
    auto journal_side = [](const char* sums, const char* present) {
        return std::string("select \"g\".\"k\", \"Kol\".\"KName\", ") + sums
               + ", \"g\".\"s\", \"hs\".\"sdate\", \"hs\".\"sdes\" from \"g\""
                 " join \"hs\" on \"hs\".\"s#\" = \"g\".\"s\" and \"hs\".\"syear\" = :y"
                 " and (\"hs\".\"ufix\" is null or \"hs\".\"ufix\" = '')"
                 " join \"Kol\" on \"Kol\".\"K#\" = \"g\".\"k\" where \"g\".\""
               + present + "\" > 0";
    };
    const std::string journal_floor = journal_lines + " " + journal_side("\"g\".\"d\", 0", "dn") + " union all "
                                      + journal_side("0, \"g\".\"c\"", "cn") + " order by 5, 4, 1";
    report("journal of 2000 vouchers", ruz.btnShow, journal_floor, "its rows from the lines, bare", false);
    {
        db::Query same(book);
        same.sql().add(journal_floor);
        same.param("y") = year;
        same.open();
        std::printf("%-9s journal of 2000 vouchers: rows %s its floor's\n", engine.name.c_str(),
                    bench::rows_of(host) == bench::rows_of(same) ? "equal to" : "DIFFER FROM");
        db::Query lines(book);
        lines.sql().add("select \"bs\".\"s#\", \"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\""
                        " where \"bs\".\"syear\" = :y and \"bs\".\"s#\" <= 2000 group by \"bs\".\"s#\", \"bs\".\"k#\"");
        lines.param("y") = year;
        const auto alone = bench::open_each_time(lines);
        const auto statement = bench::open_each_time(host);
        bench::print(engine.name, "journal of 2000 vouchers, statement", statement, "the lines alone, no text", alone);
    }

    // The monthly operations read the months up to the chosen one; the floor reads the
    // whole year's lines once (the unary plus keeps the planner off the account index,
    // whose order would fetch the lines one by one).
    TfrmTAmaliyat& amal = prog.frmTAmaliyat;
    amal.cmbMonth.choose(6);
    report("monthly operations, month 7", amal.btnShow,
           "select +\"bs\".\"k#\", +\"bs\".\"m#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\""
           " where \"bs\".\"syear\" = :y group by +\"bs\".\"k#\", +\"bs\".\"m#\"",
           "bare group by over bs", false);
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("report_family_bench", run);
}
