// What our db layer costs over the SQLite library itself: the same statements on the same
// embedded book, each run through db::Query (opened afresh, its rows materialised) and bare
// through SQLite's C API on a connection of its own with the sqlite3 shell's settings (the
// library's defaults; only our collation registered, which the year's statements need),
// stepping every row and reading each column once. The bare run is the floor; the shell
// itself, when it is installed (`apt-get install sqlite3`), runs the statement that needs
// no collation as a third figure, its start and its output to /dev/null included.
// Turn about in one run, so that the machine's load falls on both alike; the rows of both
// runs are checked equal.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)
//   VELMORAN_BENCH_BOOK      a book made once by the data generator, copied in

#include "bench_support.h"

#include "platform/db/arabic_collator.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "program/Program.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <sqlite3.h>

#include <iostream>
#include <stdexcept>

namespace {

int compare_arabic(void* collator, int na, const void* a, int nb, const void* b)
{
    return static_cast<const db::ArabicCollator*>(collator)->compare(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

db::Value column(sqlite3_stmt* stmt, int i)
{
    db::Value v;
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: v = std::int64_t { sqlite3_column_int64(stmt, i) }; break;
    case SQLITE_FLOAT: v = sqlite3_column_double(stmt, i); break;
    case SQLITE_NULL: break;
    default:
        v = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    }
    return v;
}

// A connection as the sqlite3 shell opens one: read and write, the library's defaults.
class Bare final {
public:
    explicit Bare(const std::filesystem::path& file)
    {
        if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string() + " bare");
        sqlite3_create_collation_v2(m_db, db::ArabicCollator::name, SQLITE_UTF8, &m_collator, &compare_arabic, nullptr);
    }
    ~Bare() { sqlite3_close_v2(m_db); }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    // Runs the query's statement under its bound values and keeps its rows.
    void run(db::Query& q)
    {
        const std::string text = q.sql().text();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, text.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("bare prepare: ") + sqlite3_errmsg(m_db));
        for (const auto& name : q.param_names()) {
            const int at = sqlite3_bind_parameter_index(stmt, (":" + name).c_str());
            const db::Value& v = q.param(name).value();
            if (const auto* n = std::get_if<std::int64_t>(&v))
                sqlite3_bind_int64(stmt, at, *n);
            else if (const auto* d = std::get_if<double>(&v))
                sqlite3_bind_double(stmt, at, *d);
            else if (const auto* s = std::get_if<std::string>(&v))
                sqlite3_bind_text64(stmt, at, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            else
                sqlite3_bind_null(stmt, at);
        }
        std::vector<std::vector<db::Value>> rows;
        const int columns = sqlite3_column_count(stmt);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < columns; ++i)
                row.push_back(column(stmt, i));
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("bare step: ") + sqlite3_errmsg(m_db));
        m_last = std::move(rows);
    }

    // The rows of the last run as text, as bench::rows_of writes them.
    std::string last_rows() const
    {
        std::string out;
        for (const auto& row : m_last) {
            for (const auto& v : row)
                out += db::to_text(v) + "|";
            out += "\n";
        }
        return out;
    }

private:
    db::ArabicCollator m_collator; // outlives the handle that points at it
    sqlite3* m_db = nullptr;
    std::vector<std::vector<db::Value>> m_last;
};

void compare(const std::string& what, db::Query& q, Bare& bare, const std::string& shell_file)
{
    const std::string command = "sqlite3 '" + shell_file + "' '" + q.sql().text() + "' > /dev/null";
    std::vector<bench::Timed> runs { bench::opening(q), { [&] { bare.run(q); } } };
    if (!shell_file.empty())
        runs.push_back({ [&] {
            if (std::system(command.c_str()) != 0)
                throw std::runtime_error("the sqlite3 shell failed on " + command);
        } });
    const auto times = bench::turn_about(bench::repetitions(), runs);
    if (bench::rows_of(q) != bare.last_rows())
        throw std::runtime_error("the rows of " + what + " differ between our db layer and the bare run");
    std::printf("embedded  %s: %d rows\n", what.c_str(), q.record_count());
    bench::print("embedded", what + ", our db layer", times[0], "bare C API, shell's settings", times[1]);
    if (times.size() > 2) {
        // The shell is another process: its processor time is not ours to read.
        bench::Sample ours = times[0];
        ours.cpu_median = 0;
        bench::print("embedded", what + ", our db layer", ours, "the sqlite3 shell", times[2]);
    }
}

void run(const bench::EngineChoice& engine, int vouchers)
{
    if (engine.name != "embedded")
        return;
    bench::StartedBook started(engine, "db-layer-bench", vouchers);
    Program& prog = *started.prog;
    db::Connection& book = prog.dmHoruf.ADOConnection;
    const auto file = install::data_folder(started.where.options().root) / (started.where.options().dbname + ".db");
    Bare bare(file);
    const bool have_shell = std::system("sqlite3 -version > /dev/null 2>&1") == 0;

    db::Query bare_sum(book);
    bare_sum.sql().add("select \"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"bs\" not indexed group by \"bs\".\"k#\"");
    compare("bare group by over bs", bare_sum, bare, have_shell ? file.string() : std::string());

    db::Query lines(book);
    lines.sql().add("select \"bs\".\"k#\", \"bs\".\"m#\", \"bs\".\"des\", \"bs\".\"bed\", \"bs\".\"bes\" from \"bs\"");
    lines.sql().add("where \"bs\".\"syear\" = :y");
    lines.param("y") = prog.frmMain.strCurrentYear;
    compare("the year's lines, every row", lines, bare, {});

    // The reports' own statements, as they were last run, under their bound values.
    db::Query& host = prog.frmReport.adoqTemp;
    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    tkol.btnShow.click();
    compare("the trial balance's statement", host, bare, {});
    TfrmORDaftar& ledger = bench::first_account_ledger(prog, vouchers);
    ledger.btnShowDafKol.click();
    compare("the ledger's statement", host, bare, {});
    for (const auto& e : started.services.errors())
        std::cout << "error: " << e << "\n";
}

} // namespace

int main()
{
    return bench::run_on_engines("db_layer_bench", run);
}
