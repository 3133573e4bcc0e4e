// The general trial balance beside Debian's `ledger balance` over the same year: the year
// written as a plain-text journal by our exporter, the ledger tool run on it turn about
// with the report, and every account's totals checked equal three ways (the report, the
// exporter, the ledger tool's balance) before anything is printed.
//   VELMORAN_BENCH_VOUCHERS  the book's size (default 100000)
//   VELMORAN_BENCH_REPEAT    repetitions (at least 5)

#include "bench_support.h"
#include "ledger_journal.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/scripted_services.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

void run(const bench::EngineChoice& engine, int vouchers)
{
    if (std::system("ledger --version > /dev/null 2>&1") != 0)
        throw std::runtime_error("no ledger tool on the PATH (apt-get install ledger)");
    bench::StartedBook started(engine, "ledger-tool-bench", vouchers);
    ui::ScriptedServices& services = started.services;
    Program& prog = *started.prog;
    db::Query& host = prog.frmReport.adoqTemp;

    const auto folder = started.where.options().root;
    const auto journal = folder / "year.ledger";
    const auto balance = folder / "balance.txt";
    std::map<std::int64_t, ledger_journal::Totals> exported;
    {
        std::ofstream out(journal);
        exported = ledger_journal::write_year(prog.dmHoruf.ADOConnection, prog.frmMain.strCurrentYear, out);
        if (!out.flush())
            throw std::runtime_error("cannot write " + journal.string());
    }
    const std::string tool = "ledger -f '" + journal.string()
        + "' balance --flat --no-total --balance-format '%(account)\\t%(quantity(display_total))\\n' > '"
        + balance.string() + "' 2>&1";

    TfrmTKol& tkol = prog.frmTKol;
    tkol.show();
    tkol.txtSU.set_text(std::to_string(vouchers));
    std::vector<double> ours, theirs;
    for (int i = 0; i < bench::repetitions(); ++i) {
        ours.push_back(bench::seconds([&] { tkol.btnShow.click(); }));
        theirs.push_back(bench::seconds([&] {
            if (std::system(tool.c_str()) != 0)
                throw std::runtime_error("the ledger tool failed: " + tool);
        }));
    }

    // The three must agree on every account before the times mean anything.
    std::map<std::int64_t, std::int64_t> report, tool_net;
    for (host.first(); !host.eof(); host.next())
        report[host.field("K#").as_integer()] = host.field("BDS").as_integer() - host.field("BSS").as_integer();
    std::ifstream in(balance);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        tool_net[std::stoll(line.substr(0, tab))] = line.substr(tab + 1).empty() ? 0 : std::stoll(line.substr(tab + 1));
    }
    for (const auto& [account, totals] : exported) {
        const std::int64_t net = totals.debit - totals.credit;
        if (report[account] != net || (net != 0 && tool_net[account] != net))
            throw std::runtime_error("account " + std::to_string(account) + ": the report, the journal and the "
                                     "ledger tool disagree");
    }
    if (report.size() != exported.size())
        throw std::runtime_error("the report and the journal hold different accounts");
    std::printf("%-9s %zu accounts, equal in the report, the journal and the ledger tool\n", engine.name.c_str(),
                report.size());
    auto sample = [](std::vector<double> t) {
        std::sort(t.begin(), t.end());
        return bench::Sample { t.front(), t[t.size() / 2] };
    };
    bench::print(engine.name, "trial balance, statement and report", sample(ours), "ledger balance", sample(theirs));
    for (const auto& e : services.errors())
        std::cout << "error: " << e << "\n";
}

}  // namespace

int main()
{
    return bench::run_on_engines("ledger_tool_bench", run);
}
