// Voucher lines stored through voucher entry's store operations, on the embedded store.
// VELMORAN_BENCH_LINES sets the number of lines (default 10000), stored as vouchers of
// 100 lines, each saved under the next number.

#include "install/installation.h"
#include "platform/os/paths.h"
#include "platform/ui/scripted_services.h"
#include "session/Program.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

int main()
{
    const char* size = std::getenv("VELMORAN_BENCH_LINES");
    const int lines = size ? std::atoi(size) : 10000;
    constexpr int per_voucher = 100;
    const auto root = std::filesystem::temp_directory_path() / ("velmoran-voucher-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    install::Options options;
    options.root = root;
    install::make_installation(options);
    {
        ui::ScriptedServices services;
        Program prog(services, os::resolve_path(root, "Zoda_vusk/Source") / "velmoran");
        prog.start();
        prog.frmMain.intLevels = 2;
        auto& sanad = prog.frmSanad;
        sanad.show();
        sanad.txtDate.set_text(prog.frmMain.strCurrentYear + "/02/03");
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i) {
            const bool debit = i % 2 == 0;
            sanad.write_row_code("k#", debit ? "1111" : "3111");
            sanad.write_row_code("m#", "1");
            sanad.adoqbs.field("des").set_value(std::string("line ") + std::to_string(i));
            sanad.adoqbs.field("bed").set_value(std::int64_t { debit ? 1000 : 0 });
            sanad.adoqbs.field("bes").set_value(std::int64_t { debit ? 0 : 1000 });
            for (int level = 1; level <= 8; ++level) sanad.write_row_code("t#" + std::to_string(level), "0");
            sanad.insert_into_bs();
            sanad.set_next_rno();
            if ((i + 1) % per_voucher == 0) sanad.btnSave.click();
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - started;
        if (!services.errors().empty()) {
            std::cerr << "error: " << services.errors().front() << "\n";
            return 1;
        }
        std::cout << lines << " voucher lines in " << took.count() / 1e6 << " s: " << took.count() / lines
                  << " us per line (vouchers of " << per_voucher << " lines, saved with F10)\n";
    }
    std::filesystem::remove_all(root);
    return 0;
}
