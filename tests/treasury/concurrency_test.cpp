#include "bank_helpers.h"

#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/os/paths.h"
#include "treasury/TreasuryStore.h"

#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

using treasury_test::Rows;

namespace {

// One workstation over the shared suite database: a program folder of its own (the
// program runs once per folder), the installation's databases.
struct Workstation {
    explicit Workstation(const std::filesystem::path& program) : prog(std::make_unique<Program>(services, program))
    {
        prog->start();
        prog->frmMain.init_current_year_and_anbar();
        prog->frmBanks.show();
    }
    ui::ScriptedServices services;
    std::unique_ptr<Program> prog;
};

class Workstations : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
    }
    Workstation& add()
    {
        folders.push_back(std::make_unique<test_support::TempFolder>());
        const auto root = folders.back()->path();
        std::filesystem::copy(temp.path() / "Zoda_vusk", root / "Zoda_vusk", std::filesystem::copy_options::recursive);
        std::filesystem::remove(root / "Zoda_vusk/Source/velmoran.lock");
        // On the embedded store every workstation reaches the same files.
        if (!test_support::engine_is_server()) {
            std::filesystem::remove_all(install::data_folder(root));
            std::filesystem::create_directory_symlink(data_folder(), install::data_folder(root));
        }
        stations.push_back(std::make_unique<Workstation>(os::resolve_path(root, "Zoda_vusk/Source") / "velmoran"));
        return *stations.back();
    }
    std::vector<std::unique_ptr<test_support::TempFolder>> folders;
    std::vector<std::unique_ptr<Workstation>> stations;
};

// A workstation at work: bank accounts typed and saved in its bank window, and receipts
// whose number it draws and writes in one transaction, in its own rhythm.
void work(Workstation& w, int station, int rounds)
{
    std::mt19937 random(static_cast<unsigned>(station * 7919));
    TfrmBanks& banks = w.prog->frmBanks;
    auto& suite = w.prog->dmHoruf.adocTirbel;
    for (int i = 0; i < rounds; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 30)(random)));
        banks.cmbBank.set_focus();
        banks.type_text("ws" + std::to_string(station));
        banks.txtAcc.set_focus();
        banks.type_text(std::to_string(i));
        banks.txtMojoodi.set_focus();
        banks.txtMojoodi.select_all();
        banks.type_text(std::to_string(station * 100 + i));
        banks.btnSave.user_click();

        db::Transaction t(suite);
        const std::int64_t n = treasury::next_operation_number(suite);
        const std::string tag = ":   ws" + std::to_string(station) + "-" + std::to_string(i);
        treasury::Insert_into_Tasvieh(*w.prog, treasury::kind_receipt_payment, "-1", n, 10, 0, "05/01/01", tag,
                                      treasury::origin_receipt_payment);
        treasury::Insert_into_Tasvieh(*w.prog, treasury::kind_receipt_payment, "5", n, 0, 10, "05/01/01", tag,
                                      treasury::origin_receipt_payment);
        t.commit();
    }
}

TEST_F(Workstations, AtOnceTheyNeverDrawAnIdOrAnOperationNumberTwice)
{
    constexpr int count = 4;
    constexpr int rounds = 8;
    for (int i = 1; i <= count; ++i) add();
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back(work, std::ref(*stations[static_cast<std::size_t>(i)]), i + 1, rounds);
    for (auto& t : threads) t.join();

    auto& suite = stations.front()->prog->dmHoruf.adocTirbel;
    const Rows ids = test_support::rows(suite, "select \"id\", \"bname\", \"acc\" from \"bank\" order by \"id\"");
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(count * rounds));
    std::set<std::string> accounts;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i][0], std::to_string(i + 1));
        accounts.insert(ids[i][1] + "/" + ids[i][2]);
    }
    EXPECT_EQ(accounts.size(), ids.size());
    // Each account has its own balance row: the one typed for it.
    for (const auto& row : test_support::rows(suite, "select \"bank\".\"bname\", \"bank\".\"acc\", count(*), max(\"tasvieh\".\"bed\")"
                                                     " from \"bank\" join \"tasvieh\" on \"tasvieh\".\"pkind\" = 6"
                                                     " and \"tasvieh\".\"c#\" = cast('-2' || cast(\"bank\".\"id\" as varchar(3)) as int)"
                                                     " group by \"bank\".\"bname\", \"bank\".\"acc\""))
        EXPECT_EQ(row[2] + "|" + row[3], "1|" + std::to_string(std::stoi(row[0].substr(2)) * 100 + std::stoi(row[1])))
            << row[0] << "/" << row[1];
    EXPECT_EQ(test_support::rows(suite, "select count(*) from \"tasvieh\" where \"pkind\" = 6"),
              (Rows { { std::to_string(count * rounds) } }));
    // Operation numbers -1 to -n, each the two rows of one receipt.
    const Rows operations = test_support::rows(suite, "select \"f#\", count(*), count(distinct \"des\") from \"tasvieh\""
                                                      " where \"pkind\" = 5 group by \"f#\" order by \"f#\" desc");
    ASSERT_EQ(operations.size(), static_cast<std::size_t>(count * rounds));
    for (std::size_t i = 0; i < operations.size(); ++i)
        EXPECT_EQ(operations[i], (Rows::value_type { "-" + std::to_string(i + 1), "2", "1" }));
    for (const auto& w : stations) {
        EXPECT_TRUE(w->services.messages().empty()) << w->services.message_texts().front();
        EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
    }
}

}  // namespace
