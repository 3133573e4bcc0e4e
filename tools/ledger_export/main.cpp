// velmoran_ledger_export <root> [--dbname NAME] [--server HOST[:PORT] --user LOGIN]
// Writes the current fiscal year of an installation's book to standard output as a
// plain-text journal that Debian's `ledger` reads, to measure the trial balance beside a
// general tool over the same lines.
#include "ledger_journal.h"

#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"

#include <iostream>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: velmoran_ledger_export <root> [--dbname NAME] [--server HOST[:PORT] --user LOGIN]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    install::Options options;
    bool have_root = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--dbname" || arg == "--server" || arg == "--user") && i + 1 < argc) {
            (arg == "--dbname" ? options.dbname : arg == "--server" ? options.server : options.sqluser) = argv[++i];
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
        db::Connection book("ledger-export", install::data_folder(options.root));
        book.set_connection_string(on_server
                ? install::server_connection_string(options.server, options.sqluser, options.dbname)
                : install::embedded_connection_string(options.dbname));
        db::Query year(book);
        year.sql().add("select \"cy\" from \"controls_velmoran\"");
        year.open();
        std::string code = year.field(0).as_string();
        if (code.size() == 1)
            code = "0" + code;
        std::ios::sync_with_stdio(false);
        ledger_journal::write_year(book, code, std::cout);
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const db::DbError& e) {
        std::cerr << "velmoran_ledger_export: " << e.what() << (e.statement().empty() ? "" : "\n  in: " + e.statement()) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "velmoran_ledger_export: " << e.what() << "\n";
    }
    return 1;
}
