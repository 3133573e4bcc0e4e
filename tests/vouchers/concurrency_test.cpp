#include "voucher_fixture.h"

#include "install/installation.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <thread>

using voucher_test::Rows;
using voucher_test::Typist;

namespace {

// One workstation: its own program folder and settings over the shared book.
struct Workstation {
    explicit Workstation(const std::filesystem::path& program)
    {
        prog = std::make_unique<Program>(services, program);
        prog->start();
        prog->frmMain.intLevels = 2;
        prog->frmSanad.show();
    }
    TfrmSanad& sanad() { return prog->frmSanad; }
    // A balanced voucher of two lines whose descriptions carry its tag.
    void voucher_line(const std::string& tag, const std::string& side)
    {
        Typist user(sanad());
        if (!sanad().DBGrid1.focused()) user.header("0203");
        if (side == "bed") user.line("1111", "1", tag, "10", "");
        else user.line("3111", "1", tag, "", "10");
    }
    void save()
    {
        Typist user(sanad());
        if (!TfrmSanad::if_Date_valid(sanad().txtDate.text())) user.header("0203");
        user.f10();
    }
    ui::ScriptedServices services;
    std::unique_ptr<Program> prog;
};

// Every voucher holds the lines of exactly one tag, and every tag sits in one voucher.
void expect_vouchers_apart(Program& prog, int count)
{
    const Rows numbers = voucher_test::rows(prog, "select \"s#\" from \"hs\" order by \"s#\"");
    ASSERT_EQ(static_cast<int>(numbers.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)][0], std::to_string(i + 1));
    const Rows atf = voucher_test::rows(prog, "select count(distinct \"atf\"), max(\"atf\") from \"hs\"");
    EXPECT_EQ(atf, (Rows { { std::to_string(count), std::to_string(count) } }));
    std::map<std::string, std::set<std::string>> tags_of_voucher;
    std::map<std::string, std::set<std::string>> vouchers_of_tag;
    for (const auto& row : voucher_test::rows(prog, "select \"s#\", \"des\" from \"bs\" where \"s#\" is not null")) {
        tags_of_voucher[row[0]].insert(row[1]);
        vouchers_of_tag[row[1]].insert(row[0]);
    }
    EXPECT_EQ(static_cast<int>(tags_of_voucher.size()), count);
    for (const auto& [sno, tags] : tags_of_voucher) EXPECT_EQ(tags.size(), 1u) << "voucher " << sno;
    for (const auto& [tag, snos] : vouchers_of_tag) EXPECT_EQ(snos.size(), 1u) << "tag " << tag;
    EXPECT_EQ(voucher_test::rows(prog, "select count(*) from \"bs\" b where b.\"s#\" is not null and not exists "
                                       "(select 1 from \"hs\" h where h.\"s#\" = b.\"s#\")"),
              (Rows { { "0" } }));
}

class TwoWorkstations : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
        const auto second = second_workstation(11);
        one = std::make_unique<Workstation>(program_path());
        eleven = std::make_unique<Workstation>(second);
    }
    void TearDown() override
    {
        for (auto* w : { one.get(), eleven.get() })
            if (w) {
                EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
            }
        one.reset();
        eleven.reset();
        ProgramTest::TearDown();
    }
    // A copy of the installation with its own workstation number; on the embedded store
    // its data folder is the first one's, on the server both name the same databases.
    std::filesystem::path second_workstation(int sysid)
    {
        const auto root = other.path();
        std::filesystem::copy(temp.path() / "Zoda_vusk", root / "Zoda_vusk", std::filesystem::copy_options::recursive);
        ini::IniFile settings(os::resolve_in_folder(root / "Zoda_vusk/Source", "Setting.ini"));
        settings.write_integer("Setting", "sysid", sysid);
        if (!test_support::engine_is_server()) {
            const auto data = install::data_folder(root);
            std::filesystem::remove_all(data);
            std::filesystem::create_directory_symlink(data_folder(), data);
        }
        return os::resolve_path(root, "Zoda_vusk/Source") / "velmoran";
    }
    test_support::TempFolder other;
    std::unique_ptr<Workstation> one;
    std::unique_ptr<Workstation> eleven;
};

}  // namespace

TEST_F(TwoWorkstations, KeysThatMeetNeverMixTheirLines)
{
    // Workstation 11 starts voucher 1 under key 111 and stays on it.
    eleven->voucher_line("w11-a", "bed");
    // Workstation 1 saves ten vouchers meanwhile: its key 11 for the first one is the
    // number that workstation 11's next save draws, and its eleventh voucher would
    // form 111 again.
    for (int i = 1; i <= 10; ++i) {
        one->voucher_line("w1-" + std::to_string(i), "bed");
        one->voucher_line("w1-" + std::to_string(i), "bes");
        one->save();
    }
    EXPECT_NE(one->sanad().txtSno1.text(), "111");
    one->voucher_line("w1-11", "bed");
    eleven->voucher_line("w11-a", "bes");
    eleven->save();   // draws 11
    one->voucher_line("w1-11", "bes");
    one->save();      // draws 12
    // Workstation 11 keeps key 1112 for its next voucher; workstation 1 saves one more
    // whose key 113 is not touched by it.
    one->voucher_line("w1-13", "bed");
    eleven->voucher_line("w11-b", "bed");
    eleven->voucher_line("w11-b", "bes");
    eleven->save();   // 13
    one->voucher_line("w1-13", "bes");
    one->save();      // 14
    expect_vouchers_apart(*one->prog, 14);
}

TEST_F(TwoWorkstations, ASavedNumberThatReachesAKeyMovesTheOpenVoucherAside)
{
    one->voucher_line("w1-a", "bed");   // key 11
    for (int i = 1; i <= 11; ++i) {
        eleven->voucher_line("w11-" + std::to_string(i), "bed");
        eleven->voucher_line("w11-" + std::to_string(i), "bes");
        eleven->save();   // the eleventh draws 11, workstation 1's key
    }
    EXPECT_NE(one->sanad().working_key(), "11");
    one->voucher_line("w1-a", "bes");
    one->save();
    expect_vouchers_apart(*one->prog, 12);
    EXPECT_EQ(voucher_test::rows(*one->prog, "select count(*) from \"bs\" where \"s#\" = 12"), (Rows { { "2" } }));
}

TEST_F(TwoWorkstations, SavingFromTwoThreadsDrawsEveryNumberOnce)
{
    constexpr int per_workstation = 8;
    auto run = [](Workstation& w, const std::string& name) {
        for (int i = 0; i < per_workstation; ++i) {
            const std::string tag = name + "-" + std::to_string(i);
            w.voucher_line(tag, "bed");
            w.voucher_line(tag, "bes");
            w.save();
        }
    };
    std::thread a(run, std::ref(*one), "w1");
    std::thread b(run, std::ref(*eleven), "w11");
    a.join();
    b.join();
    expect_vouchers_apart(*one->prog, 2 * per_workstation);
}
