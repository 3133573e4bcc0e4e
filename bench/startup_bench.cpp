// Start-up over a realistic book, and the date helpers every window calls.
// VELMORAN_BENCH_VOUCHERS sets the size of the book (default 100000 vouchers).

#include "install/book.h"
#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/os/paths.h"
#include "platform/ui/scripted_services.h"
#include "session/Program.h"
#include "session/ShamsiDate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

class BenchInstallation final {
public:
    BenchInstallation()
    {
        const char* size = std::getenv("VELMORAN_BENCH_VOUCHERS");
        const int vouchers = size ? std::atoi(size) : 100000;
        m_root = std::filesystem::temp_directory_path() / ("velmoran-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        install::Options options;
        options.root = m_root;
        install::make_installation(options);

        db::Connection connection("bench", install::data_folder(m_root));
        connection.set_connection_string(install::embedded_connection_string(options.dbname));
        connection.open();
        const auto started = std::chrono::steady_clock::now();
        const auto summary = install::fill_book(connection, vouchers);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::cerr << "book: " << summary.vouchers << " vouchers, " << summary.lines << " lines in " << took.count()
                  << " s\n";
    }
    ~BenchInstallation() { std::filesystem::remove_all(m_root); }

    std::filesystem::path program_path() const { return os::resolve_path(m_root, "Zoda_vusk/Source") / "velmoran"; }

private:
    std::filesystem::path m_root;
};

BenchInstallation& installation()
{
    static BenchInstallation instance;
    return instance;
}

// Program creation with the schema chain, up to the login window on screen.
void StartUpToLogin(benchmark::State& state)
{
    const auto path = installation().program_path();
    for (auto _ : state) {
        ui::ScriptedServices services;
        auto prog = std::make_unique<Program>(services, path);
        prog->start();
        services.advance(1);
        benchmark::DoNotOptimize(prog->frmPass.visible());
        state.PauseTiming();
        prog.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToLogin)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
