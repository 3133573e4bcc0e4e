// Start-up over a generated book up to the login window: the very first start on its own,
// the first start of the day (the day's backup is due) apart from the later ones, to the
// login and until its backup is complete, beside a start whose backup is already taken;
// the backup alone beside a plain copy of the database file; then the date helpers every
// window calls.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/os/files.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "session/ShamsiDate.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

namespace {

namespace fs = std::filesystem;

void start_up(const bench::EngineChoice& engine, int vouchers)
{
    bench::Installation where(engine, "startup-bench");
    where.fill(vouchers);
    const fs::path enter = os::resolve_path(where.options().root, "Zoda_vusk/Zoda_vusk_Backup/Enter");
    auto forget_todays_backup = [&] {
        for (const auto& entry : fs::directory_iterator(enter))
            fs::remove(entry.path());
    };
    std::unique_ptr<Program> prog;
    ui::ScriptedServices services;
    auto to_login = [&] {
        prog = std::make_unique<Program>(services, where.program_path());
        prog->start();
        services.advance(1);
        if (!prog->frmPass.visible())
            throw std::runtime_error("the login window is not shown");
    };
    const int n = bench::repetitions();
    // The very first start, with nothing of the book in the system's caches yet, on its own.
    const double very_first = bench::seconds(to_login);
    prog->frmMain.wait_for_start_backup();
    const auto first = bench::repeat(n, to_login, [&] { prog.reset(); forget_todays_backup(); });
    // The same start until its backup is complete: what the login waits for when the user
    // is quicker than the copy.
    const auto first_with_backup = bench::repeat(n, [&] { to_login(); prog->frmMain.wait_for_start_backup(); },
        [&] { prog.reset(); forget_todays_backup(); });
    const auto later = bench::repeat(n, to_login, [&] { prog.reset(); });
    prog.reset();
    if (!services.errors().empty())
        throw std::runtime_error(services.errors().front());
    if (!services.messages().empty())
        throw std::runtime_error(services.messages().front().text);
    std::printf("%-9s the very first start, to the login: %.3f ms\n", engine.name.c_str(), very_first * 1000);
    bench::print(engine.name, "first start of the day, to the login", first, "a later start", later);
    bench::print(engine.name, "first start of the day, backup complete", first_with_backup, "a later start", later);

    if (engine.name == "embedded") {
        const fs::path file = os::resolve_in_folder(install::data_folder(where.options().root),
            where.options().dbname + ".db");
        const fs::path copy = enter / "plain-copy";
        db::Connection connection("bench", install::data_folder(where.options().root));
        connection.set_connection_string(where.connection_string());
        const fs::path backup = enter / "backup.kbf";
        const auto taken = bench::repeat(n, [&] { connection.backup_database(where.options().dbname, backup); },
            [&] { fs::remove(backup); });
        const auto copied = bench::repeat(n, [&] { fs::copy_file(file, copy); }, [&] { fs::remove(copy); });
        bench::print(engine.name, "the day's backup alone", taken, "a plain copy of the file", copied);
        std::printf("%-9s database file of %.1f MB\n", engine.name.c_str(), fs::file_size(file) / 1e6);
    }
}

void PersianDateOfADay(benchmark::State& state)
{
    double day = 40000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MiladyToShamsi(day));
        day += 1;
    }
}
BENCHMARK(PersianDateOfADay);

void PersianDateFarFromTheEpoch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MiladyToShamsi(2958465.0));
}
BENCHMARK(PersianDateFarFromTheEpoch);

void DigitGroups(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Hundreds("-1234567890123"));
}
BENCHMARK(DigitGroups);

} // namespace

int main(int argc, char** argv)
{
    const int vouchers = bench::env_int("VELMORAN_BENCH_VOUCHERS", 100000);
    try {
        for (const auto& engine : bench::engines())
            start_up(engine, vouchers);
    } catch (const std::exception& e) {
        std::cerr << "startup_bench: " << e.what() << "\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
