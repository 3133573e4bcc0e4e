// The embedded store's page cache and memory map, chosen by measure: the general trial
// balance, the general ledger and the bare GROUP BY over the lines, each under every
// setting in turn on the same book in the same run, beside the same figure under the
// store's own small default (2 MB, no map), which is how the sqlite3 shell runs.
// The store sorts a GROUP BY in memory up to the page cache's size before it merges
// sorted runs, so the cache's size moves the trial balance as well as the ledger.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)
//   VELMORAN_BENCH_SETTINGS  the settings to try, "cache KiB/map bytes" separated by commas
//                            (default "2000/0,8192/0,16384/0,65536/0,2000/268435456")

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
#include <sstream>

namespace {

struct Setting {
    long cache_kib;
    long long map_bytes;
    std::string name() const
    {
        return "cache " + std::to_string(cache_kib) + " KiB"
            + (map_bytes ? ", map " + std::to_string(map_bytes >> 20) + " MB" : "");
    }
};

std::vector<Setting> settings()
{
    const char* text = std::getenv("VELMORAN_BENCH_SETTINGS");
    std::istringstream in(text && *text ? text : "2000/0,8192/0,16384/0,65536/0,2000/268435456");
    std::vector<Setting> out;
    for (std::string item; std::getline(in, item, ',');) {
        const auto slash = item.find('/');
        out.push_back({ std::stol(item.substr(0, slash)), slash == std::string::npos ? 0 : std::stoll(item.substr(slash + 1)) });
    }
    return out;
}

void apply(db::Connection& book, const Setting& s)
{
    db::Query cache(book);
    cache.sql().add("pragma cache_size = -" + std::to_string(s.cache_kib));
    cache.exec_sql();
    db::Query map(book); // answers with the size it took
    map.sql().add("pragma mmap_size = " + std::to_string(s.map_bytes));
    map.open();
}

void run(const bench::EngineChoice& engine, int vouchers)
{
    if (engine.name != "embedded")
        return;
    bench::StartedBook started(engine, "store-cache-bench", vouchers);
    ui::ScriptedServices& services = started.services;
    Program& prog = *started.prog;
    db::Connection& book = prog.dmHoruf.ADOConnection;
    db::Query& host = prog.frmReport.adoqTemp;
    if (&host.connection() != &book)
        throw std::runtime_error("the report host reads another connection than the book's");

    db::Query bare_sum(book);
    bare_sum.sql().add("select \"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\" not indexed group by \"bs\".\"k#\"");

    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    TfrmORDaftar& ledger = bench::first_account_ledger(prog, vouchers);

    struct Figures {
        bench::Sample floor, tb, gl;
        std::string tb_rows, gl_rows;
    };
    auto measure = [&](const Setting& s) {
        apply(book, s);
        Figures f;
        f.floor = bench::open_each_time(bare_sum);
        f.tb = bench::repeat(bench::repetitions(), [&] { tkol.btnShow.click(); });
        f.tb_rows = bench::rows_of(host);
        f.gl = bench::repeat(bench::repetitions(), [&] { ledger.btnShowDafKol.click(); });
        f.gl_rows = bench::rows_of(host);
        return f;
    };
    // The same statement through this program's db layer, under the setting it opens with,
    // and in the sqlite3 shell on the same file, turn about.
    if (std::system("sqlite3 -version > /dev/null 2>&1") == 0) {
        const auto file = install::data_folder(started.where.options().root) / (started.where.options().dbname + ".db");
        const std::string shell = "sqlite3 '" + file.string() + "' '" + bare_sum.sql().text() + "' > /dev/null";
        std::vector<double> ours, theirs;
        for (int i = 0; i < bench::repetitions(); ++i) {
            ours.push_back(bench::seconds([&] { bare_sum.close(); bare_sum.open(); }));
            theirs.push_back(bench::seconds([&] {
                if (std::system(shell.c_str()) != 0)
                    throw std::runtime_error("the sqlite3 shell failed on " + shell);
            }));
        }
        auto sample = [](std::vector<double> t) {
            std::sort(t.begin(), t.end());
            return bench::Sample { t.front(), t[t.size() / 2] };
        };
        bench::print(engine.name, "bare group by, our db layer", sample(ours), "the same in the sqlite3 shell",
                     sample(theirs));
    }
    const auto all = settings();
    const Setting small { 2000, 0 };
    // Twice over, the small default first and again between the others, so that a change in
    // the machine's load shows as two different baselines rather than as a setting's cost.
    for (int round = 0; round < 2; ++round) {
        for (const auto& s : all) {
            const Figures base = measure(small);
            const Figures f = measure(s);
            if (f.tb_rows != base.tb_rows || f.gl_rows != base.gl_rows)
                throw std::runtime_error("the reports' rows differ under " + s.name());
            const std::string what = s.name();
            bench::print(engine.name, "bare group by, " + what, f.floor, "the same, cache 2000 KiB", base.floor);
            bench::print(engine.name, "trial balance, " + what, f.tb, "the same, cache 2000 KiB", base.tb);
            bench::print(engine.name, "ledger, " + what, f.gl, "the same, cache 2000 KiB", base.gl);
            bench::print(engine.name, "trial balance, " + what, f.tb, "bare group by, cache 2000 KiB", base.floor);
        }
    }
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("store_cache_bench", run);
}
