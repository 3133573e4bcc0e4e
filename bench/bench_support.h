#pragma once

// What every benchmark here shares: repeated timings, each printed beside its floor, and
// the engines to run on (the embedded store always; the server that scripts/with-postgres
// started, when there is one).
//   VELMORAN_BENCH_BOOK  an installation whose embedded book was made once by the data
//                        generator: the embedded runs work on a copy of it instead of
//                        filling a book of their own (a million vouchers take minutes)
//   VELMORAN_BENCH_ENGINE  "embedded" or "server": that engine alone
//   VELMORAN_BENCH_SERVER_BOOK    an installation the data generator filled on the server
//   VELMORAN_BENCH_SERVER_PREFIX  the database name prefix it was made under: the server
//                        runs then work in that book (its databases, not a copy) instead of
//                        filling one of their own; the benchmarks only read it

#include "install/book.h"
#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/postgres_engine.h"
#include "platform/os/paths.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "reports/ORDaftar_Unit.h"
#include "session/main_Unit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace bench {

// The rows of a query as text, to check that no setting or book changes what a report shows.
inline std::string rows_of(db::Query& q)
{
    std::string out;
    for (q.first(); !q.eof(); q.next()) {
        for (int i = 0; i < q.field_count(); ++i)
            out += q.field(i).as_string() + "|";
        out += "\n";
    }
    return out;
}

// With VELMORAN_BENCH_ROWS naming a folder, the query's rows are written there as
// <engine>-<what>.txt, to be compared between two builds on the same book.
inline void write_rows(const std::string& engine, const std::string& what, db::Query& q)
{
    const char* folder = std::getenv("VELMORAN_BENCH_ROWS");
    if (!folder || !*folder)
        return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (engine + "-" + what + ".txt")) << rows_of(q);
}

struct Sample {
    double min = 0;     // seconds
    double median = 0;
    // The processor time the program spent, where it was taken: on a machine shared with
    // other work a wall-clock time stretches with the load, this far less.
    double cpu_min = 0;
    double cpu_median = 0;
};

inline double seconds(const std::function<void()>& fn)
{
    const auto started = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

inline double cpu_seconds()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The minimum and median of each of two series of seconds, wall clock and processor.
inline Sample summary(std::vector<double> wall, std::vector<double> cpu = {})
{
    Sample s;
    std::sort(wall.begin(), wall.end());
    s.min = wall.front();
    s.median = wall[wall.size() / 2];
    if (!cpu.empty()) {
        std::sort(cpu.begin(), cpu.end());
        s.cpu_min = cpu.front();
        s.cpu_median = cpu[cpu.size() / 2];
    }
    return s;
}

// One thing to time: `run`, with `prepare` (untimed) before each repetition.
struct Timed {
    std::function<void()> run;
    std::function<void()> prepare = {};
};

// The things given, timed turn about: one repetition of each in turn, `repetitions` rounds,
// so that a change in the machine's load falls on all of them alike.
inline std::vector<Sample> turn_about(int repetitions, const std::vector<Timed>& what)
{
    std::vector<std::vector<double>> wall(what.size()), cpu(what.size());
    for (int i = 0; i < std::max(1, repetitions); ++i) {
        for (std::size_t k = 0; k < what.size(); ++k) {
            if (what[k].prepare)
                what[k].prepare();
            const double cpu_before = cpu_seconds();
            wall[k].push_back(seconds(what[k].run));
            cpu[k].push_back(cpu_seconds() - cpu_before);
        }
    }
    std::vector<Sample> out;
    for (std::size_t k = 0; k < what.size(); ++k)
        out.push_back(summary(wall[k], cpu[k]));
    return out;
}

// Runs fn `repetitions` times (prepare, untimed, before each) and keeps the minimum and median.
inline Sample repeat(int repetitions, const std::function<void()>& fn, const std::function<void()>& prepare = {})
{
    return turn_about(repetitions, { { fn, prepare } }).front();
}

inline int repetitions()
{
    const char* n = std::getenv("VELMORAN_BENCH_REPEAT");
    return std::max(5, n ? std::atoi(n) : 5);
}

inline int env_int(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// One figure beside its floor, in the unit given (scale: per second); the ratio of the
// processor times too, where both were taken.
inline void print(const std::string& engine, const std::string& what, Sample figure, const std::string& floor_name,
    Sample floor, double scale = 1000, const char* unit = "ms")
{
    std::printf("%-9s %-44s min %9.3f %s  median %9.3f %s | %-28s min %9.3f  median %9.3f | ratio %.2f",
        engine.c_str(), what.c_str(), figure.min * scale, unit, figure.median * scale, unit, floor_name.c_str(),
        floor.min * scale, floor.median * scale, floor.median > 0 ? figure.median / floor.median : 0.0);
    if (figure.cpu_median > 0 && floor.cpu_median > 0)
        std::printf(" | cpu %.0f / %.0f ms, ratio %.2f", figure.cpu_median * 1000, floor.cpu_median * 1000,
                    figure.cpu_median / floor.cpu_median);
    std::printf("\n");
    std::fflush(stdout);
}

struct EngineChoice {
    std::string name; // "embedded" or "server"
    std::string server = ".\\sqlexpress";
    std::string user{};
};

inline std::vector<EngineChoice> engines()
{
    std::vector<EngineChoice> out { { "embedded" } };
    const char* host = std::getenv("VELMORAN_PG_HOST");
    const char* user = std::getenv("VELMORAN_PG_USER");
    if (host && *host && user && *user) {
        const char* port = std::getenv("VELMORAN_PG_PORT");
        out.push_back({ "server", std::string(host) + (port && *port ? std::string(":") + port : ""), user });
    }
    if (const char* only = std::getenv("VELMORAN_BENCH_ENGINE"); only && *only)
        std::erase_if(out, [&](const EngineChoice& e) { return e.name != only; });
    return out;
}

// An installation of its own in a temporary folder (and, on the server, databases of its
// own under a name prefix), removed at the end.
class Installation final {
public:
    Installation(const EngineChoice& engine, const std::string& tag)
    {
        static int serial = 0;
        const std::string id = tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        m_options.root = std::filesystem::temp_directory_path() / ("velmoran-" + id);
        std::filesystem::remove_all(m_options.root);
        m_embedded = engine.name == "embedded";
        if (!m_embedded && server_book()) {
            m_options.server = engine.server;
            m_options.sqluser = engine.user;
            ::setenv(db::PostgresEngine::prefix_variable, std::getenv("VELMORAN_BENCH_SERVER_PREFIX"), 1);
            std::filesystem::copy(std::getenv("VELMORAN_BENCH_SERVER_BOOK"), m_options.root,
                                  std::filesystem::copy_options::recursive);
            m_copied = true;
            return;
        }
        if (engine.name == "server") {
            std::string prefix = "b" + std::to_string(::getpid()) + "_" + std::to_string(serial) + "_";
            ::setenv(db::PostgresEngine::prefix_variable, prefix.c_str(), 1);
            m_options.server = engine.server;
            m_options.sqluser = engine.user;
        } else {
            ::unsetenv(db::PostgresEngine::prefix_variable);
        }
        install::make_installation(m_options);
    }
    ~Installation()
    {
        std::filesystem::remove_all(m_options.root);
        // The server's databases go with the cluster that scripts/with-postgres throws away.
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    const install::Options& options() const { return m_options; }

    // Fills the workplace with a generated book and gathers the statistics, as the data
    // generator does; the seconds it took. A book made once is copied in instead, whole.
    double fill(int vouchers)
    {
        if (m_copied)
            return 0;
        if (reusing() && m_embedded) {
            std::filesystem::remove_all(m_options.root);
            std::filesystem::copy(std::getenv("VELMORAN_BENCH_BOOK"), m_options.root,
                                  std::filesystem::copy_options::recursive);
            m_copied = true;
            return 0;
        }
        db::Connection connection("bench", install::data_folder(m_options.root));
        connection.set_connection_string(connection_string());
        return seconds([&] {
            install::fill_book(connection, vouchers);
            connection.analyze();
        });
    }
    std::filesystem::path program_path() const
    {
        return os::resolve_path(m_options.root, "Zoda_vusk/Source") / "velmoran";
    }
    std::string connection_string() const
    {
        return m_options.server == ".\\sqlexpress"
            ? install::embedded_connection_string(m_options.dbname)
            : install::server_connection_string(m_options.server, m_options.sqluser, m_options.dbname);
    }

    bool copied() const { return m_copied; }
    static bool reusing()
    {
        const char* book = std::getenv("VELMORAN_BENCH_BOOK");
        return book && *book;
    }
    static bool server_book()
    {
        const char* book = std::getenv("VELMORAN_BENCH_SERVER_BOOK");
        const char* prefix = std::getenv("VELMORAN_BENCH_SERVER_PREFIX");
        return book && *book && prefix && *prefix;
    }

private:
    install::Options m_options;
    bool m_embedded = false;
    bool m_copied = false;
};

// A generated book of `vouchers` and the program started over it, logged past its first
// second, as every report benchmark begins.
struct StartedBook {
    StartedBook(const EngineChoice& engine, const std::string& name, int vouchers) : where(engine, name)
    {
        const double took = where.fill(vouchers);
        if (where.copied())
            std::printf("%-9s book copied from %s\n", engine.name.c_str(),
                        std::getenv(engine.name == "server" ? "VELMORAN_BENCH_SERVER_BOOK" : "VELMORAN_BENCH_BOOK"));
        else
            std::printf("%-9s book of %d vouchers filled and analysed in %.1f s\n", engine.name.c_str(), vouchers, took);
        prog = std::make_unique<Program>(services, where.program_path());
        prog->start();
        services.advance(1);
        // The day's first start copies the book on a worker: nothing is timed beside it.
        prog->frmMain.wait_for_start_backup();
    }

    Installation where;
    ui::ScriptedServices services;
    std::unique_ptr<Program> prog;
};

// The general ledger's window set to the first account over every voucher of the book,
// as the benchmarks run it.
inline TfrmORDaftar& first_account_ledger(Program& prog, int vouchers)
{
    TfrmORDaftar& ledger = prog.frmORDaftar;
    ledger.show();
    ledger.txtSU.set_text(std::to_string(vouchers));
    ledger.cmbKno.set_text(ledger.cmbKno.items().empty() ? "0" : ledger.cmbKno.items()[0]);
    ledger.cmbKnoU.set_text(ledger.cmbKno.text());
    return ledger;
}

// A statement's own time: opened afresh each repetition.
inline Timed opening(db::Query& q)
{
    return { [&q] { q.open(); }, [&q] { q.close(); } };
}

inline Sample open_each_time(db::Query& q)
{
    return turn_about(repetitions(), { opening(q) }).front();
}

// With VELMORAN_BENCH_PLAN set, the query's statement and the engine's plan of it under its
// bound values: the embedded store's query plan, the server's plan as run with its row counts.
inline void print_plan(const std::string& engine, const std::string& what, db::Query& q)
{
    if (!std::getenv("VELMORAN_BENCH_PLAN"))
        return;
    db::Query plan(q.connection());
    plan.sql().add((engine == "server" ? "explain analyze " : "explain query plan ") + q.sql().text());
    for (const auto& name : q.param_names())
        plan.param(name) = q.param(name).value();
    plan.open();
    std::printf("%-9s statement of %s:\n%s\n%-9s its plan:\n", engine.c_str(), what.c_str(), q.sql().text().c_str(),
                engine.c_str());
    for (; !plan.eof(); plan.next())
        std::printf("    %s\n", plan.field(plan.field_count() - 1).as_string().c_str());
    std::fflush(stdout);
}

// A benchmark's main: run on every engine over a book of VELMORAN_BENCH_VOUCHERS vouchers
// (default 100000); a failure is told under the benchmark's name.
inline int run_on_engines(const char* name, const std::function<void(const EngineChoice&, int)>& run)
{
    const int vouchers = env_int("VELMORAN_BENCH_VOUCHERS", 100000);
    try {
        for (const auto& engine : engines())
            run(engine, vouchers);
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace bench
