// The year renumbered in the order of its voucher dates over a generated book, through the
// main window's command, beside its floor: the same book's numbers rewritten by bare
// statements (every header's and line's number, twice over as a key on the numbers needs),
// measured in the same run. Each repetition first reverses the numbers by those bare
// statements (the floor's timing), so that the command then gives every voucher a new one.
//   VELMORAN_BENCH_VOUCHERS   vouchers of the book (default 100000)
//   VELMORAN_BENCH_REPEAT     repetitions (at least 5)

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <iostream>
#include <stdexcept>

namespace {

std::int64_t scalar(db::Connection& c, const std::string& sql, const std::string& year)
{
    db::Query q(c);
    q.sql().add(sql);
    q.param("y") = year;
    q.open();
    return q.field(0).as_integer();
}

void run(db::Connection& c, const std::string& sql, const std::string& year, std::int64_t n)
{
    db::Query q(c);
    q.sql().add(sql);
    for (const auto& name : q.param_names()) {
        if (name == "y") q.param("y") = year;
        if (name == "n") q.param("n") = n;
    }
    q.exec_sql();
}

// Number s becomes n + 1 - s in every table that files rows under a voucher number, in
// one transaction; through the negatives so that no two rows share a number on the way.
void reverse_numbers(db::Connection& c, const std::string& year, std::int64_t n)
{
    db::Transaction unit(c);
    for (const char* table : { "hs", "bs", "hf", "bf" }) {
        if (!c.table_exists(table)) continue;
        const std::string t = "\"" + std::string(table) + "\"";
        run(c, "update " + t + " set \"s#\" = \"s#\" - :n - 1 where \"syear\" = :y and \"s#\" between 1 and :n", year, n);
        run(c, "update " + t + " set \"s#\" = -\"s#\" where \"syear\" = :y and \"s#\" < 0", year, n);
    }
    unit.commit();
}

// The year runs 1..n in date order and every line sits under a header.
void check_sorted(db::Connection& c, const std::string& year, std::int64_t n)
{
    const auto count = scalar(c, "select count(*) from \"hs\" where \"syear\" = :y and \"s#\" between 1 and " + std::to_string(n), year);
    const auto out_of_order = scalar(c,
        "select count(*) from \"hs\" a join \"hs\" b on b.\"syear\" = a.\"syear\" and b.\"s#\" = a.\"s#\" + 1"
        " where a.\"syear\" = :y and b.\"sdate\" < a.\"sdate\" and b.\"skind\" <> 1",
        year);
    const auto orphans = scalar(c,
        "select count(*) from \"bs\" l where l.\"syear\" = :y and not exists"
        " (select 1 from \"hs\" h where h.\"syear\" = l.\"syear\" and h.\"s#\" = l.\"s#\")",
        year);
    if (count != n || out_of_order != 0 || orphans != 0)
        throw std::runtime_error("renumbering left " + std::to_string(count) + " of " + std::to_string(n)
            + " numbers in place, " + std::to_string(out_of_order) + " out of date order, "
            + std::to_string(orphans) + " lines without a header");
}

} // namespace

int main()
{
    const int book = bench::env_int("VELMORAN_BENCH_VOUCHERS", 100000);
    std::printf("renumbering by date, %d repetitions\n", bench::repetitions());
    try {
        for (const auto& engine : bench::engines()) {
            bench::Installation where(engine, "renumber-bench");
            const double took = where.fill(book);
            std::printf("%-9s book of %d vouchers filled and analysed in %.1f s\n", engine.name.c_str(), book, took);

            ui::ScriptedServices services;
            Program prog(services, where.program_path());
            prog.start();
            // The day's first start copies the book on a worker: nothing is timed beside it.
            prog.frmMain.wait_for_start_backup();
            auto& c = prog.dmHoruf.ADOConnection;
            const std::string year = prog.frmMain.strCurrentYear;
            const std::int64_t n = scalar(c, "select count(*) from \"hs\" where \"syear\" = :y", year);
            const std::int64_t lines = scalar(c, "select count(*) from \"bs\" where \"syear\" = :y", year);

            std::vector<double> figure, floor;
            for (int rep = 0; rep < bench::repetitions(); ++rep) {
                floor.push_back(bench::seconds([&] { reverse_numbers(c, year, n); }));
                // Reversed, the first number holds the last date: all of them must move.
                if (scalar(c, "select count(*) from \"hs\" where \"syear\" = :y and \"s#\" = 1 and \"sdate\" = "
                              "(select min(\"sdate\") from \"hs\" where \"syear\" = :y)", year) != 0
                    && n > 1)
                    throw std::runtime_error("the reversal left the first voucher in place");
                services.answer_next(ui::ModalResult::Yes);
                figure.push_back(bench::seconds([&] { prog.frmMain.N103.click(); }));
                if (!services.errors().empty()) throw std::runtime_error(services.errors().front());
                check_sorted(c, year, n);
            }
            auto summary = [](std::vector<double> v) {
                std::sort(v.begin(), v.end());
                return bench::Sample { v.front(), v[v.size() / 2] };
            };
            const std::string what = "renumber by date (" + std::to_string(n) + " vouchers, " + std::to_string(lines) + " lines)";
            bench::print(engine.name, what, summary(figure), "bare rewrite of the numbers", summary(floor));
        }
    } catch (const std::exception& e) {
        std::cerr << "renumber_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
