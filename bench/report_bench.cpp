// The trial balance and the general ledger over a generated book, beside the bare
// aggregate statement on the same engine. VELMORAN_BENCH_VOUCHERS sets the book's size.

#include "install/book.h"
#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/os/paths.h"
#include "platform/ui/scripted_services.h"
#include "session/Program.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <unistd.h>

namespace {

double seconds(const std::function<void()>& fn)
{
    const auto started = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace

int main()
{
    const char* size = std::getenv("VELMORAN_BENCH_VOUCHERS");
    const int vouchers = size ? std::atoi(size) : 100000;
    const auto root = std::filesystem::temp_directory_path() / ("velmoran-report-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    install::Options options;
    options.root = root;
    install::make_installation(options);
    {
        db::Connection connection("bench", install::data_folder(root));
        connection.set_connection_string(install::embedded_connection_string(options.dbname));
        connection.open();
        const double took = seconds([&] { install::fill_book(connection, vouchers); });
        std::cout << "book of " << vouchers << " vouchers filled in " << took << " s\n";
    }

    ui::ScriptedServices services;
    Program prog(services, os::resolve_path(root, "Zoda_vusk/Source") / "velmoran");
    prog.start();
    services.advance(1);

    db::Query bare(prog.dmHoruf.ADOConnection);
    bare.sql().add("select \"bs\".\"k#\", sum(\"bs\".\"bed\"), sum(\"bs\".\"bes\") from \"hs\", \"bs\""
                   " where \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = \"bs\".\"syear\" group by \"bs\".\"k#\"");
    const double bare_time = seconds([&] { bare.open(); });
    std::cout << "bare aggregate statement: " << bare_time << " s, " << bare.record_count() << " rows\n";

    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    const double tb_time = seconds([&] { tkol.btnShow.click(); });
    std::cout << "general trial balance, statement and report: " << tb_time << " s, "
              << prog.frmReport.IRep->rows().rows.size() << " rows, " << prog.frmReport.Viewer.document().pages.size()
              << " pages\n";

    TfrmORDaftar& ledger = prog.frmORDaftar;
    ledger.show();
    ledger.txtSU.set_text(std::to_string(vouchers));
    ledger.cmbKno.set_text(ledger.cmbKno.items().empty() ? "0" : ledger.cmbKno.items()[0]);
    ledger.cmbKnoU.set_text(ledger.cmbKno.text());
    db::Query& host = prog.frmReport.adoqTemp;
    const double ledger_time = seconds([&] { ledger.btnShowDafKol.click(); });
    std::cout << "general ledger of account " << ledger.cmbKno.text() << ", statement and report: " << ledger_time
              << " s, " << host.record_count() << " rows, " << prog.frmReport.Viewer.document().pages.size() << " pages\n";
    const double reopen = seconds([&] { host.close(); host.open(); });
    std::cout << "the same ledger statement alone: " << reopen << " s\n";
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
    std::filesystem::remove_all(root);
    return services.errors().empty() ? 0 : 1;
}
