// What a disk or a broken installation can bring to the user opens with a Persian line that
// names what failed and where. The failures are of a kind that stops root as well: a folder
// where a file is expected, a file where a folder is, a folder that is gone.
#include "program_fixture.h"

#include "platform/forms/forms.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

class DiskFailureTest;

struct DiskFailure {
    const char* name;
    // Done to the installation before the program starts.
    std::function<void(DiskFailureTest&)> damage;
    // What the user then does; nothing for a failure at start.
    std::function<void(DiskFailureTest&)> act;
    // The first line of the first error box: what it begins and ends with.
    std::function<std::string(DiskFailureTest&)> begins;
    const char* ends;
    // The program's file lies outside every installation.
    bool outside = false;
};

class DiskFailureTest : public test_support::ProgramTest, public ::testing::WithParamInterface<DiskFailure> {
public:
    fs::path root() const { return temp.path(); }
    fs::path lock_file() const { return source_folder() / "velmoran.lock"; }
    fs::path attachments() const { return root() / "Zoda_vusk" / "Attachments"; }
    fs::path outside_program() const { return root() / "velmoran"; }
    Program& program() { return *prog; }
    void start_at(const fs::path& program_file)
    {
        prog = std::make_unique<Program>(services, program_file);
        prog->start();
    }
    // The expired-cheques reminder writes its days into the settings when it is confirmed.
    void confirm_cheque_reminder()
    {
        prog->frmAlarmExpired.show();
        prog->frmAlarmExpired.btnShow.click();
    }
};

void PrintTo(const DiskFailure& failure, std::ostream* out) { *out << failure.name; }

void no_damage(DiskFailureTest&) { }

TEST_P(DiskFailureTest, TheUserReadsWhatFailedAndWhereInPersian)
{
    install();
    GetParam().damage(*this);
    start_at(GetParam().outside ? outside_program() : program_path());
    if (GetParam().act) {
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
        GetParam().act(*this);
    }

    const auto errors = services.take_errors();
    ASSERT_FALSE(errors.empty());
    const std::string first_line = errors.front().substr(0, errors.front().find('\n'));
    EXPECT_TRUE(first_line.starts_with(GetParam().begins(*this))) << errors.front();
    EXPECT_TRUE(first_line.ends_with(GetParam().ends)) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Disk, DiskFailureTest,
    ::testing::Values(
        DiskFailure { "LockFileIsAFolder", [](auto& t) { fs::create_directory(t.lock_file()); }, {},
                      [](auto& t) { return "قفل اجراي برنامه در پرونده " + t.lock_file().string(); }, " گرفته نشد" },
        DiskFailure { "ProgramOutsideAnInstallation", no_damage, {},
                      [](auto& t) { return "برنامه " + t.outside_program().string(); },
                      " در پوشه Zoda_vusk/Source نصب نشده است", true },
        DiskFailure { "SettingsFolderGoneOnWrite", no_damage,
                      [](auto& t) {
                          fs::remove_all(t.program().frmPass.myIniFile1.path().parent_path());
                          t.confirm_cheque_reminder();
                      },
                      [](auto& t) { return "پرونده تنظيمات " + t.program().frmPass.myIniFile1.path().string(); },
                      " نوشته نشد" },
        DiskFailure { "SettingsFileIsAFolderOnWrite", no_damage,
                      [](auto& t) {
                          const fs::path file = t.program().frmPass.myIniFile1.path();
                          fs::remove(file);
                          fs::create_directory(file);
                          t.confirm_cheque_reminder();
                      },
                      [](auto& t) { return "پرونده تنظيمات " + t.program().frmPass.myIniFile1.path().string(); },
                      " نوشته نشد" },
        DiskFailure { "AttachmentsFolderIsAFile",
                      [](auto& t) {
                          fs::remove_all(t.attachments());
                          std::ofstream(t.attachments()) << "not a folder";
                      },
                      [](auto& t) {
                          t.program().frmMain.intLevels = 2;
                          t.program().frmSanad.show();
                          t.program().frmSanad.btnAttach.click();
                      },
                      [](auto& t) { return "پوشه " + t.attachments().string() + "/"; }, " ساخته نشد" }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
