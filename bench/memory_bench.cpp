// Peak resident memory of a trial balance run: the program started over a book (the day's
// first start, with its backup) and the general trial balance shown, each step's peak read
// from the kernel, beside the same process before it had opened any book (the floor).
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)

#include "bench_support.h"

#include "platform/db/connection.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"

#include <fstream>
#include <iostream>

namespace {

struct Resident {
    long peak_kib = 0, now_kib = 0, anonymous_kib = 0, file_kib = 0;
};

Resident resident()
{
    Resident r;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto colon = line.find(':');
        const std::string key = line.substr(0, colon + 1);
        const long value = std::atol(line.c_str() + colon + 1);
        if (key == "VmHWM:")
            r.peak_kib = value;
        else if (key == "VmRSS:")
            r.now_kib = value;
        else if (key == "RssAnon:")
            r.anonymous_kib = value;
        else if (key == "RssFile:")
            r.file_kib = value;
    }
    return r;
}

// The kernel starts the peak again from what is resident now.
void restart_peak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void print(const std::string& engine, const std::string& step, const Resident& r)
{
    std::printf("%-9s %-40s peak %8.1f MB | now %8.1f MB (anonymous %8.1f, file %8.1f)\n", engine.c_str(),
                step.c_str(), r.peak_kib / 1024.0, r.now_kib / 1024.0, r.anonymous_kib / 1024.0, r.file_kib / 1024.0);
    std::fflush(stdout);
}

void run(const bench::EngineChoice& engine, int vouchers)
{
    bench::Installation where(engine, "memory-bench");
    where.fill(vouchers);
    print(engine.name, "book ready, no program yet", resident());
    restart_peak();
    ui::ScriptedServices services;
    Program prog(services, where.program_path());
    prog.start();
    services.advance(1);
    prog.frmMain.wait_for_start_backup();
    print(engine.name, "started, the day's backup taken", resident());
    restart_peak();
    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    tkol.btnShow.click();
    print(engine.name, "general trial balance shown", resident());
    std::printf("%-9s trial balance: %d accounts\n", engine.name.c_str(), prog.frmReport.adoqTemp.record_count());
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("memory_bench", run);
}
