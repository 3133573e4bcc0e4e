// Vouchers stored through voucher entry's store operations, beside a bare single-row
// insert into the lines on the same connection (one durable commit, the floor of a line),
// on an empty book and on a generated one, on every engine there is.
//   VELMORAN_BENCH_VOUCHERS   vouchers of the filled book (default 100000)
//   VELMORAN_BENCH_SAVES      vouchers saved per repetition (default 20), of
//   VELMORAN_BENCH_LINES      lines each (default 2)
//   VELMORAN_BENCH_REPEAT     repetitions (at least 5)
//   VELMORAN_BENCH_CACHE_KIB  the embedded store's page cache for the run, to set sizes beside
//                             each other

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <iostream>
#include <stdexcept>

namespace {

struct Figures {
    bench::Sample line;  // per line
    bench::Sample save;  // per voucher's save
    bench::Sample floor; // per bare insert
    double trips = 0;    // server requests per line, 0 on the embedded store
    double save_trips = 0; // and per save
};

Figures measure(const bench::Installation& where, int saves, int lines)
{
    ui::ScriptedServices services;
    Program prog(services, where.program_path());
    prog.start();
    // The day's first start copies the book on a worker: nothing is timed beside it.
    prog.frmMain.wait_for_start_backup();
    if (const int kib = bench::env_int("VELMORAN_BENCH_CACHE_KIB", 0); kib > 0) {
        db::Query cache(prog.dmHoruf.ADOConnection);
        cache.sql().add("pragma cache_size = -" + std::to_string(kib));
        cache.exec_sql();
    }
    prog.frmMain.intLevels = 2;
    auto& sanad = prog.frmSanad;
    sanad.show();
    const std::string date = prog.frmMain.strCurrentYear + "/02/03";

    std::vector<double> line_times, save_times;
    auto* server = dynamic_cast<db::PostgresEngine*>(&prog.dmHoruf.ADOConnection.engine());
    std::int64_t line_trips = 0, save_trips = 0;
    int saved = 0;
    int typed = 0;
    auto one_voucher = [&] {
        const auto number = sanad.txtSno.text();
        // The window empties the date after each save, as it does for the bookkeeper.
        sanad.txtDate.set_text(date);
        for (int i = 0; i < lines; ++i, ++typed) {
            const bool debit = i % 2 == 0;
            const std::int64_t trips_before = server ? server->round_trips() : 0;
            line_times.push_back(bench::seconds([&] {
                sanad.write_row_code("k#", debit ? "1111" : "3111");
                sanad.write_row_code("m#", "1");
                sanad.adoqbs.field("des").set_value(std::string("line ") + std::to_string(typed));
                sanad.adoqbs.field("bed").set_value(std::int64_t { debit ? 1000 : 0 });
                sanad.adoqbs.field("bes").set_value(std::int64_t { debit ? 0 : 1000 });
                for (int level = 1; level <= 8; ++level)
                    sanad.write_row_code("t#" + std::to_string(level), "0");
                sanad.insert_into_bs();
                sanad.set_next_rno();
            }));
            if (server) line_trips += server->round_trips() - trips_before;
        }
        const std::int64_t save_trips_before = server ? server->round_trips() : 0;
        save_times.push_back(bench::seconds([&] { sanad.btnSave.click(); }));
        if (server) save_trips += server->round_trips() - save_trips_before;
        ++saved;
        if (sanad.txtSno.text() == number || !services.errors().empty())
            throw std::runtime_error("voucher " + number + " was not saved: the number did not advance"
                + (services.errors().empty() ? std::string() : ": " + services.errors().front()));
    };
    one_voucher(); // the first learns the tables and fills the caches
    line_times.clear();
    save_times.clear();
    line_trips = 0;
    save_trips = 0;
    saved = 0;
    const int typed_before = typed;

    Figures out;
    // The floor: one line written as a bare statement, committed on its own.
    db::Query bare(prog.dmHoruf.ADOConnection);
    bare.sql().add("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\",");
    bare.sql().add("\"t#7\", \"t#8\", \"des\", \"bed\", \"bes\", \"syear\", \"rno\")");
    bare.sql().add("values (999999, 1111, 1, 0, 0, 0, 0, 0, 0, 0, 0, :des, 1000, 0, :y, :r)");
    bare.param("y") = prog.frmMain.strCurrentYear;
    int r = 0;
    // Each voucher saved is followed by as many bare lines, so that the disk's contention,
    // which moves a durable commit most, falls on both alike.
    std::vector<double> lines_per_rep, saves_per_rep, floor_per_rep;
    for (int rep = 0; rep < bench::repetitions(); ++rep) {
        line_times.clear();
        save_times.clear();
        std::vector<double> times;
        for (int v = 0; v < saves; ++v) {
            one_voucher();
            for (int i = 0; i < lines; ++i) {
                bare.param("des") = std::string("bare ") + std::to_string(r);
                bare.param("r") = std::int64_t { ++r };
                times.push_back(bench::seconds([&] { bare.exec_sql(); }));
            }
        }
        for (auto* t : { &line_times, &save_times, &times })
            std::sort(t->begin(), t->end());
        lines_per_rep.push_back(line_times[line_times.size() / 2]);
        saves_per_rep.push_back(save_times[save_times.size() / 2]);
        floor_per_rep.push_back(times[times.size() / 2]);
    }
    out.line = bench::summary(lines_per_rep);
    out.trips = static_cast<double>(line_trips) / std::max(1, typed - typed_before);
    out.save_trips = static_cast<double>(save_trips) / std::max(1, saved);
    out.save = bench::summary(saves_per_rep);
    out.floor = bench::summary(floor_per_rep);
    db::Query clean(prog.dmHoruf.ADOConnection);
    clean.sql().add("delete from \"bs\" where \"s#\" = 999999");
    clean.exec_sql();
    return out;
}

} // namespace

int main()
{
    const int book = bench::env_int("VELMORAN_BENCH_VOUCHERS", 100000);
    const int saves = std::max(1, bench::env_int("VELMORAN_BENCH_SAVES", 20));
    const int lines = std::max(2, bench::env_int("VELMORAN_BENCH_LINES", 2));
    std::printf("vouchers of %d lines, %d saved per repetition, %d repetitions; times per line, per save, per bare insert\n",
        lines, saves, bench::repetitions());
    try {
        for (const auto& engine : bench::engines()) {
            bench::Installation empty(engine, "voucher-bench");
            const Figures on_empty = measure(empty, saves, lines);
            bench::Installation filled(engine, "voucher-bench");
            const double took = filled.fill(book);
            std::printf("%-9s book of %d vouchers filled and analysed in %.1f s\n", engine.name.c_str(), book, took);
            const Figures on_book = measure(filled, saves, lines);
            const std::string at = " (" + std::to_string(book) + " vouchers)";
            bench::print(engine.name, "line stored, empty book", on_empty.line, "bare insert", on_empty.floor);
            bench::print(engine.name, "line stored" + at, on_book.line, "bare insert", on_book.floor);
            bench::print(engine.name, "voucher saved" + at, on_book.save, "the save on an empty book", on_empty.save);
            // What any write pays for the larger book's deeper trees, beside the save's growth.
            bench::print(engine.name, "bare insert" + at, on_book.floor, "bare insert, empty book", on_empty.floor);
            if (engine.name == "server") {
                std::printf("%-9s requests per line stored: %.1f on the empty book, %.1f on the book of %d\n",
                    engine.name.c_str(), on_empty.trips, on_book.trips, book);
                std::printf("%-9s requests per voucher saved: %.1f on the empty book, %.1f on the book of %d\n",
                    engine.name.c_str(), on_empty.save_trips, on_book.save_trips, book);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "voucher_store_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
