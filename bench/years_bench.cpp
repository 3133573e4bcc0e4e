// A year's general trial balance and general ledger in a book of many years beside the same
// year in a book of that year alone: the report's own statement, taken from the many-year
// book's report, run on both books turn about in the same run, their rows checked equal.
// Both books come from the data generator with the same seed (its last year of a
// many-year book is row for row the book of that year alone).
//   VELMORAN_BENCH_BOOK      the many-year installation (worked on through a copy)
//   VELMORAN_BENCH_ALONE     the one-year installation (only read, but see SETUP)
//   VELMORAN_BENCH_SETUP     statements (split at ';') run on both books first, to try an
//                            index: they change the one-year book, so give that a copy
//   VELMORAN_BENCH_VOUCHERS  an upper bound of the year's voucher numbers
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"

#include <iostream>

namespace {

void run(const bench::EngineChoice& engine, int vouchers)
{
    const char* alone_root = std::getenv("VELMORAN_BENCH_ALONE");
    if (engine.name != "embedded" || !alone_root || !*alone_root || !bench::Installation::reusing())
        return;
    bench::StartedBook started(engine, "years-bench", vouchers);
    ui::ScriptedServices& services = started.services;
    Program& prog = *started.prog;
    db::Query& host = prog.frmReport.adoqTemp;
    db::Connection alone("alone", install::data_folder(alone_root));
    alone.set_connection_string(install::embedded_connection_string(started.where.options().dbname));
    if (const char* setup = std::getenv("VELMORAN_BENCH_SETUP"); setup && *setup) {
        for (db::Connection* book : { &prog.dmHoruf.ADOConnection, &alone }) {
            const std::string statements = setup;
            for (std::size_t from = 0; from < statements.size();) {
                const std::size_t end = std::min(statements.find(';', from), statements.size());
                if (statements.find_first_not_of(' ', from) < end) {
                    db::Query q(*book);
                    q.sql().add(statements.substr(from, end - from));
                    q.exec_sql();
                }
                from = end + 1;
            }
        }
    }

    auto compare = [&](const std::string& what) {
        db::Query same(alone);
        same.sql().set_text(host.sql().text());
        for (const auto& name : host.param_names())
            same.param(name) = host.param(name).value();
        std::vector<double> many, one;
        for (int i = 0; i < bench::repetitions(); ++i) {
            many.push_back(bench::seconds([&] { host.close(); host.open(); }));
            one.push_back(bench::seconds([&] { same.close(); same.open(); }));
        }
        if (bench::rows_of(host) != bench::rows_of(same))
            throw std::runtime_error(what + ": the year's rows differ between the two books");
        auto sample = [](std::vector<double> t) {
            std::sort(t.begin(), t.end());
            return bench::Sample { t.front(), t[t.size() / 2] };
        };
        std::printf("%-9s %s: %d rows, equal in both books\n", engine.name.c_str(), what.c_str(), host.record_count());
        bench::print(engine.name, what + ", many-year book", sample(many), "the year alone", sample(one));
        bench::print_plan(engine.name, what, host);
    };

    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    tkol.btnShow.click();
    compare("trial balance");

    TfrmORDaftar& ledger = bench::first_account_ledger(prog, vouchers);
    ledger.btnShowDafKol.click();
    compare("ledger of account " + ledger.cmbKno.text());
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("years_bench", run);
}
