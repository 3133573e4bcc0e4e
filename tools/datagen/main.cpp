// velmoran_datagen <root> [--vouchers N] [--years Y] [--dbname NAME] [--server HOST[:PORT] --user LOGIN]
// Makes an installation at root when it has none and fills its accounting database with a
// generated book, for trying the program and for measuring it on a realistic amount of data:
// N vouchers in all, shared by the current fiscal year and the Y - 1 years before it.
// With --server the book is a database of that server, reached as LOGIN (the password
// comes from libpq's password file). The rows go by the engine's bulk path (COPY on a
// server), a batch of vouchers a transaction, and the planner's statistics are gathered
// once they are in.
#include "install/book.h"
#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: velmoran_datagen <root> [--vouchers N] [--years Y] [--dbname NAME] [--server HOST[:PORT] --user LOGIN]\n";
    return 2;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    install::Options options;
    install::BookOptions book;
    bool have_root = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--vouchers" || arg == "--years" || arg == "--dbname" || arg == "--server" || arg == "--user") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--dbname") {
                options.dbname = value;
                continue;
            }
            if (arg == "--server") {
                options.server = value;
                continue;
            }
            if (arg == "--user") {
                options.sqluser = value;
                continue;
            }
            try {
                std::size_t used = 0;
                const int n = std::stoi(value, &used);
                if (used != value.size() || n < 0 || (arg == "--years" && (n < 1 || n > 99)))
                    return usage();
                (arg == "--years" ? book.years : book.vouchers) = n;
            } catch (const std::exception&) {
                return usage();
            }
        } else if (!have_root && !arg.starts_with("--")) {
            options.root = arg;
            have_root = true;
        } else {
            return usage();
        }
    }
    const bool on_server = options.server != db::embedded_server;
    if (!have_root || (on_server && options.sqluser.empty()))
        return usage();

    try {
        const auto start = std::chrono::steady_clock::now();
        const auto data = install::data_folder(options.root);
        const bool installed = on_server ? os::file_exists(os::resolve_in_folder(os::resolve_path(options.root,
                                                                                     "Zoda_vusk/Source"), "Setting.ini"))
                                         : os::file_exists(os::resolve_in_folder(data, options.dbname + ".db"));
        if (!installed) {
            std::cout << "making an installation at " << options.root.string() << "\n";
            install::make_installation(options);
        }
        db::Connection connection("datagen", data);
        connection.set_connection_string(on_server
                ? install::server_connection_string(options.server, options.sqluser, options.dbname)
                : install::embedded_connection_string(options.dbname));
        std::cout << "filling " << options.dbname << " with " << book.vouchers << " vouchers over " << book.years
                  << (book.years == 1 ? " year\n" : " years\n");
        book.progress = [&](int done, int total) {
            std::printf("\r  %d / %d vouchers, %.1f s", done, total, seconds_since(start));
            std::fflush(stdout);
        };
        const auto summary = install::fill_book(connection, book);
        // The planner of either engine chooses the reports' paths by these.
        connection.analyze();
        connection.close();
        std::printf("\n%d general, %d subsidiary and %d detail accounts; %d vouchers (%d incomplete), %lld lines in %.1f s\n",
                    summary.general_accounts, summary.subsidiary_accounts, summary.detail_accounts, summary.vouchers,
                    summary.incomplete, static_cast<long long>(summary.lines), seconds_since(start));
        return 0;
    } catch (const db::DbError& e) {
        std::cerr << "\nvelmoran_datagen: " << e.what() << (e.statement().empty() ? "" : "\n  in: " + e.statement()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "\nvelmoran_datagen: " << e.what() << "\n";
    }
    return 1;
}
