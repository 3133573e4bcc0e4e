// Brings a book made once by the data generator (or copied from one) to the schema a start
// of today's program gives it, in place: the program is started over it once, so that the
// benchmarks' copies of it start without building indexes first (on a book of a million
// vouchers that is a minute of every run, and the plans then measured are the new ones).
// The day's backup that start takes is removed again: every copy would carry it.
//   book_upgrade <installation root>...

#include "bench_support.h"

#include <cstdio>
#include <set>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: book_upgrade <installation root>...\n");
        return 2;
    }
    try {
        for (int i = 1; i < argc; ++i) {
            namespace fs = std::filesystem;
            const fs::path backups = os::resolve_path(argv[i], "Zoda_vusk/Zoda_vusk_Backup");
            auto files = [&] {
                std::set<fs::path> out;
                if (fs::exists(backups))
                    for (const auto& e : fs::recursive_directory_iterator(backups))
                        if (e.is_regular_file())
                            out.insert(e.path());
                return out;
            };
            const auto before = files();
            ui::ScriptedServices services;
            Program prog(services, os::resolve_path(argv[i], "Zoda_vusk/Source") / "velmoran");
            const double took = bench::seconds([&] {
                prog.start();
                services.advance(1);
                prog.frmMain.wait_for_start_backup();
            });
            for (const auto& e : services.errors())
                std::fprintf(stderr, "%s: %s\n", argv[i], e.c_str());
            for (const auto& file : files())
                if (!before.contains(file))
                    fs::remove(file);
            std::printf("%s: started once in %.1f s\n", argv[i], took);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "book_upgrade: %s\n", e.what());
        return 1;
    }
    return 0;
}
