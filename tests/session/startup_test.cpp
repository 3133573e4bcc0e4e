#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "session/Calender_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using test_support::ProgramTest;

namespace {

// Every upgrade announced over the old copy, in the order the chain runs.
const std::vector<std::string> kUpgradeMessages = {
    "بروز رساني نسخه 5,4,3 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,4 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,5 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,6  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,7 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه 5,4,8 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد",
    "بروز رساني نسخه5,4,9  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,10  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,11  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,12  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه5,4,13  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه 5,4,14 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد",
    "بروز رساني نسخه5,6,4  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه سیستم 5.6.5 مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه سیستم 6و6و5 مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه سیستم 7و6و5 مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه سیستم 8و6و5 مدیریت وظایف کوئنفور با موفقيت انجام شد", "بروز رساني نسخه 6,0,7  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد",
    std::string("بروز رساني سيستم    ") + "ولموران" + " به نسخه 4.3.3 با موفقيت انجام شد",
    std::string("بروز رساني سيستم    ") + "ولموران" + " به نسخه 4.3.9 با موفقيت انجام شد",
    "بروز رساني نسخه 4.6.1 ولموران با موفقيت انجام شد", "بروز رساني نسخه 4.6.2 ولموران با موفقيت انجام شد", "بروز رساني نسخه 4.6.3 ولموران با موفقيت انجام شد",
};
const std::string kBlistCreated = "بروزرساني 3.7.6 با موفقيت به انجام رسيد";
const std::string kRightsAdded = "توجه! بروز رساني شماره 3.2.0 انجام شد";
const std::string kAlreadyRunning = "برنامه حسابداري روي سيستم شما در حال اجرا مي باشد";

std::vector<std::string> texts(const ui::ScriptedServices& services)
{
    return services.message_texts();
}

// Column sets compared without regard to order: an upgraded table gains its columns at
// the end, where the template has them in their place.
std::map<std::string, std::set<std::string>> column_sets(const test_support::Schema& schema)
{
    std::map<std::string, std::set<std::string>> sets;
    for (const auto& [table, columns] : schema)
        sets[table] = { columns.begin(), columns.end() };
    return sets;
}

// The tables and columns of a fresh installation of the newest layout, on the engine the
// test runs on (on the server under a name prefix of its own, dropped with the test's).
std::map<std::string, std::map<std::string, std::set<std::string>>> newest_layout()
{
    test_support::TempFolder fresh;
    install::Options options;
    options.root = fresh.path();
    const char* variable = db::PostgresEngine::prefix_variable;
    const std::string prefix = std::getenv(variable) ? std::getenv(variable) : "";
    if (test_support::engine_is_server()) {
        options.server = test_support::test_server()->data_source();
        options.sqluser = test_support::test_server()->user;
        ::setenv(variable, (prefix + "fresh_").c_str(), 1);
    }
    install::make_installation(options);
    std::map<std::string, std::map<std::string, std::set<std::string>>> layout;
    for (const std::string catalogue : { "DZoda", "Quenfor", "master" })
        layout[catalogue] = column_sets(test_support::schema_of(install::data_folder(fresh.path()), catalogue));
    if (test_support::engine_is_server())
        ::setenv(variable, prefix.c_str(), 1);
    return layout;
}

using Book = test_support::Catalogue;

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(ProgramTest, TemplateStartShowsNothingAndChangesNothing)
{
    install();
    const auto before = test_support::schema_of(data_folder(), "DZoda");
    const auto settings_before = test_support::snapshot_files(source_folder())["Setting.ini"];

    start();
    first_display();

    EXPECT_TRUE(texts(services).empty()) << texts(services).front();
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    EXPECT_EQ(test_support::schema_of(data_folder(), "DZoda"), before);
    EXPECT_EQ(test_support::snapshot_files(source_folder())["Setting.ini"], settings_before);

    EXPECT_EQ(prog->frmMain.strCurrentYear, "05");
    EXPECT_EQ(prog->frmPass.strDBName, "DZoda");
    EXPECT_EQ(prog->frmPass.userID, 1);
    EXPECT_TRUE(prog->frmPass.visible());
    EXPECT_EQ(prog->frmPass.alpha_blend_value(), 255);
    EXPECT_EQ(prog->frmMain.intOldVersion, 527);
}

TEST_F(ProgramTest, OldCopyIsUpgradedInOrderAndThenStaysQuiet)
{
    install(install::Template::Old);
    start();
    first_display();

    std::vector<std::string> expected = kUpgradeMessages;
    expected.push_back(kBlistCreated);
    expected.push_back(kRightsAdded);
    EXPECT_EQ(texts(services), expected);
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();

    // Every table and column of the newest layout is there.
    std::map<std::string, std::map<std::string, std::set<std::string>>> have;
    for (const std::string catalogue : { "DZoda", "Quenfor", "master" })
        have[catalogue] = column_sets(test_support::schema_of(data_folder(), catalogue));
    const auto want = newest_layout();
    for (const auto& [catalogue, tables] : want)
        for (const auto& [table, columns] : tables)
            EXPECT_EQ(have[catalogue][table], columns) << catalogue << "." << table;

    // The fills of the existing rows.
    Book book(data_folder(), "DZoda");
    EXPECT_EQ(book.rows("select count(*) from \"hs\" where \"atf\" is null or \"atf\" <> \"s#\" or \"secondary\" <> 0"),
              (Rows { { "0" } }));
    EXPECT_EQ(book.rows("select count(*) from \"Moein\" where \"scope\" <> 0 or \"active\" <> 1 or \"expire\" <> 0"),
              (Rows { { "0" } }));
    EXPECT_EQ(book.rows("select count(*) from \"bs\" where \"alarmdate\" <> '0' or \"alarmdes\" <> '0' or \"bank\" <> '0'"
                        " or \"ch#\" is not null"),
              (Rows { { "0" } }));
    EXPECT_EQ(book.rows("select \"dar\", \"par\" from \"controls_velmoran\""), (Rows { { "0", "0" } }));
    // The first user read gets every right; the others keep none.
    const Rows rights = book.rows("select \"setting\", \"doc\", \"rep\", \"tools\" from \"microsoft_sql\"");
    ASSERT_GE(rights.size(), 2u);
    const std::vector<std::string> every = { "1111", "11111111", "11111111", "111111111" };
    const std::vector<std::string> none = { "<null>", "<null>", "<null>", "<null>" };
    EXPECT_EQ(std::count(rights.begin(), rights.end(), every), 1);
    EXPECT_EQ(std::count(rights.begin(), rights.end(), none), static_cast<long>(rights.size()) - 1);
    Book suite(data_folder(), "Quenfor");
    EXPECT_EQ(suite.rows("select count(*) from \"bank\" where \"t#1\" <> 0 or \"tname\" <> '' or \"t#2\" <> 0 or \"rname\" <> ''"),
              (Rows { { "0" } }));
    Book master(data_folder(), "master");
    EXPECT_EQ(master.rows("select * from \"controls\""), (Rows { { "2", "96", "0", "1112", "2111" } }));

    // A second start over the upgraded copy is silent.
    stop();
    services.clear_record();
    start();
    first_display();
    EXPECT_TRUE(texts(services).empty()) << texts(services).front();
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
}

TEST_F(ProgramTest, AWorkplaceWithoutTheReportIndexesGetsThemSilentlyAtStart)
{
    // Every index the reports and the voucher entry rely on, on the tables they index.
    const std::vector<std::string> indexes = { "IX_hs_syear_s_ufix", "IX_hs_syear_atf", "IX_bs_syear_s_k_counted",
                                               "IX_bs_k_m", "IX_bs_k_syear_m", "IX_bs_bank" };
    install();
    {
        Book book(data_folder(), "DZoda");
        for (const auto& index : indexes) {
            ASSERT_TRUE(book.connection().index_exists(index)) << index << " is not in a new workplace";
            book.exec("drop index \"" + index + "\"");
        }
    }
    start();
    first_display();
    EXPECT_TRUE(texts(services).empty()) << texts(services).front();
    Book book(data_folder(), "DZoda");
    for (const auto& index : indexes)
        EXPECT_TRUE(book.connection().index_exists(index)) << index;
}

// A workplace from before a covering index: the start builds it in silence and drops the
// narrower indexes it replaces, on a book with rows in it, and a second start finds nothing
// left to do.
TEST_F(ProgramTest, CoveringIndexesComeAtStartInPlaceOfTheNarrowOnes)
{
    struct Case {
        const char* covering;
        std::vector<std::string> replaced; // each as the older workplace made it
    };
    const Case cases[] = {
        { "IX_bs_syear_s_k_counted",
          { "create index \"IX_bs_syear_s\" on \"bs\" (\"syear\", \"s#\")",
            "create index \"IX_bs_syear_s_k\" on \"bs\" (\"syear\", \"s#\", \"k#\", \"m#\", \"bed\", \"bes\")" } },
        { "IX_hs_syear_s_ufix",
          { "create index \"IX_hs_syear_s\" on \"hs\" (\"syear\", \"s#\")",
            "create index \"IX_hs_s_syear\" on \"hs\" (\"s#\", \"syear\", \"ufix\", \"tem\", \"fix\", \"sdate\")" } },
    };
    const std::vector<std::string> old_names = { "IX_bs_syear_s", "IX_bs_syear_s_k", "IX_hs_syear_s", "IX_hs_s_syear" };
    install();
    {
        Book book(data_folder(), "DZoda");
        for (const auto& c : cases) {
            book.exec(std::string("drop index \"") + c.covering + "\"");
            for (const auto& statement : c.replaced)
                book.exec(statement);
        }
        book.exec("insert into \"hs\" (\"s#\", \"syear\", \"sdate\") values (1, '05', '05/01/10')");
        book.exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\") values (1, 1111, 1, 1000, 0, '05')");
    }
    for (int run = 0; run < 2; ++run) {
        start();
        first_display();
        EXPECT_TRUE(texts(services).empty()) << texts(services).front();
        EXPECT_TRUE(services.errors().empty()) << services.errors().front();
        db::Connection& book = prog->dmHoruf.ADOConnection;
        for (const auto& c : cases)
            EXPECT_TRUE(book.index_exists(c.covering)) << c.covering << ", start " << run;
        for (const auto& name : old_names)
            EXPECT_FALSE(book.index_exists(name)) << name << ", start " << run;
        stop();
        services.clear_record();
    }
}

TEST_F(ProgramTest, ARepairThatFailsLeavesNothingHalfDoneAndIsTriedAgain)
{
    install(install::Template::Old);
    {
        // Two detail rows under one key: the key of the detail table cannot be added.
        Book book(data_folder(), "DZoda");
        book.exec("insert into \"Tafsil\" select * from \"Tafsil\" where \"T#\" = (select min(\"T#\") from \"Tafsil\")");
    }
    const auto tafsil_columns = [&] { return test_support::schema_of(data_folder(), "DZoda")["Tafsil"]; };
    const auto before = tafsil_columns();

    start();
    // The chain stops at the failed step: the ones before it are announced, none after;
    // the program ends there rather than go on without its fiscal year.
    EXPECT_EQ(services.take_errors().size(), 1u);
    EXPECT_EQ(texts(services), std::vector<std::string>(kUpgradeMessages.begin(), kUpgradeMessages.begin() + 8));
    EXPECT_EQ(tafsil_columns(), before);
    EXPECT_TRUE(services.terminated());
    EXPECT_FALSE(prog->frmSanad.created());
    stop();

    // The next start (a program of its own) tries the same repair again, and it fails the
    // same whole way.
    ui::ScriptedServices again;
    Program next(again, program_path());
    next.start();
    EXPECT_EQ(again.errors().size(), 1u);
    EXPECT_TRUE(texts(again).empty()) << texts(again).front();
    EXPECT_EQ(tafsil_columns(), before);
    EXPECT_TRUE(again.terminated());
}

TEST_F(ProgramTest, ASecondCopyIsRefusedBeforeAnythingElseRuns)
{
    install();
    start();
    ui::ScriptedServices second_services;
    Program second(second_services, program_path());
    second.start();

    ASSERT_EQ(second_services.message_texts(), (std::vector<std::string> { kAlreadyRunning }));
    EXPECT_EQ(second_services.last_message().kind, ui::MessageKind::Error);
    EXPECT_TRUE(second_services.terminated());
    EXPECT_FALSE(second.frmMain.created());
    EXPECT_FALSE(second.dmHoruf.ADOConnection.connected());
}

struct BrokenInstallation {
    const char* name;
    std::function<void(const std::filesystem::path& root)> damage;
    const char* error_mentions;
    // The Persian words the first error box opens with.
    const char* error_begins;
};

// A workplace whose database cannot be reached, and a file that is no database.
const char* const kCannotReach = "\u0627\u0631\u062A\u0628\u0627\u0637 \u0628\u0627 \u067E\u0627\u064A\u06AF\u0627\u0647 \u062F\u0627\u062F\u0647 DZoda";
const char* const kDamagedFile = "\u067E\u0631\u0648\u0646\u062F\u0647 ";

class BrokenStartTest : public ProgramTest, public ::testing::WithParamInterface<BrokenInstallation> {};

TEST_P(BrokenStartTest, GivesAClearErrorAndWritesNothing)
{
    if (test_support::engine_is_server())
        GTEST_SKIP() << "damaged files are the embedded store's; the server's failures are tested apart";
    install();
    GetParam().damage(temp.path());
    const auto before = test_support::snapshot_files(temp.path());

    start();
    first_display();

    const auto errors = services.take_errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(GetParam().error_mentions), std::string::npos) << errors.front();
    EXPECT_TRUE(errors.front().starts_with(GetParam().error_begins)) << errors.front();
    auto after = test_support::snapshot_files(temp.path());
    after.erase("Zoda_vusk/Source/velmoran.lock");
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenStartTest,
    ::testing::Values(
        BrokenInstallation { "MissingSettingsFile",
                             [](const auto& root) { std::filesystem::remove(root / "Zoda_vusk/Source/Setting.ini"); },
                             "Setting.ini", "\u067E\u0631\u0648\u0646\u062F\u0647 \u062A\u0646\u0638\u064A\u0645\u0627\u062A " },
        BrokenInstallation { "MissingDataFolder",
                             [](const auto& root) { std::filesystem::remove_all(root / "Zoda_vusk/Data"); }, "DZoda",
                             kCannotReach },
        BrokenInstallation { "MissingDatabaseFile",
                             [](const auto& root) { std::filesystem::remove(root / "Zoda_vusk/Data/DZoda.db"); },
                             "DZoda", kCannotReach },
        BrokenInstallation { "DamagedDatabaseFile",
                             [](const auto& root) {
                                 std::ofstream(root / "Zoda_vusk/Data/DZoda.db", std::ios::trunc) << "not a database";
                             },
                             "DZoda", kDamagedFile }),
    [](const auto& info) { return std::string(info.param.name); });

struct ServerSetting {
    const char* computer;
    const char* e3;
    bool integrated;
    const char* server;
};

class ServerSettingTest : public ProgramTest, public ::testing::WithParamInterface<ServerSetting> {};

// The kind of login is chosen on the setting as read, before its fallback is taken.
TEST_P(ServerSettingTest, ChoosesTheLoginFromComputerAlone)
{
    if (test_support::engine_is_server())
        GTEST_SKIP() << "the setting names the embedded store here";
    install();
    ini::IniFile settings(settings_file());
    settings.write_string("Setting", "computer", GetParam().computer);
    settings.write_string("Setting", "E3", GetParam().e3);
    settings.write_string("Setting", "sqluser", "sa");
    start();

    const std::string& prefix = prog->frmPass.str1;
    EXPECT_EQ(prefix.find("Integrated Security=SSPI") != std::string::npos, GetParam().integrated) << prefix;
    EXPECT_EQ(prefix.find("User ID=sa") != std::string::npos, !GetParam().integrated) << prefix;
    EXPECT_EQ(prog->frmPass.strComputerName, GetParam().server);
    EXPECT_EQ(prog->frmPass.str2, ";Data Source=");
}

INSTANTIATE_TEST_SUITE_P(Settings, ServerSettingTest,
                         ::testing::Values(ServerSetting { ".\\sqlexpress", "", true, ".\\sqlexpress" },
                                           ServerSetting { "", ".\\sqlexpress", false, ".\\sqlexpress" },
                                           ServerSetting { ".\\SQLEXPRESS", "", false, ".\\SQLEXPRESS" }));

TEST_F(ProgramTest, WorkstationNumberFallsBackAndRefusesText)
{
    struct Case {
        const char* sysid;
        const char* e5;
        int expected;
        bool error;
    };
    for (const Case c : { Case { "12", "7", 12, false }, Case { "0", "7", 7, false }, Case { " 3 ", "", 3, false },
                          Case { "abc", "7", 0, true }, Case { "0", "", 0, true } }) {
        test_support::TempFolder root;
        install::Options options;
        options.root = root.path();
        install::make_installation(options);
        ini::IniFile settings(os::resolve_path(root.path(), "Zoda_vusk/Source/Setting.ini"));
        settings.write_string("Setting", "sysid", c.sysid);
        settings.write_string("Setting", "E5", c.e5);

        ui::ScriptedServices own;
        Program program(own, os::resolve_path(root.path(), "Zoda_vusk/Source") / "velmoran");
        program.start();
        EXPECT_EQ(program.frmPass.userID, c.expected) << c.sysid << "/" << c.e5;
        EXPECT_EQ(!own.errors().empty(), c.error) << c.sysid << "/" << c.e5;
        // A workstation without its number goes no further than the error.
        EXPECT_EQ(own.terminated(), c.error) << c.sysid << "/" << c.e5;
        EXPECT_EQ(program.frmMain.created(), !c.error) << c.sysid << "/" << c.e5;
        if (c.error) {
            EXPECT_NE(own.errors().front().find("عدد صحيح نيست"), std::string::npos) << own.errors().front();
        }
    }
}

TEST_F(ProgramTest, VersionKeyIsRaisedOnlyFromTheOldVersion)
{
    struct Case {
        const char* stored;   // nullptr: the key is absent
        int old_version;
        const char* after;
    };
    for (const Case c : { Case { nullptr, 526, "527" }, Case { "526", 526, "527" }, Case { "600", 600, "600" } }) {
        test_support::TempFolder root;
        install::Options options;
        options.root = root.path();
        install::make_installation(options);
        ini::IniFile settings(os::resolve_path(root.path(), "Zoda_vusk/Source/Setting.ini"));
        settings.erase_key("setting", "version");
        if (c.stored)
            settings.write_string("setting", "version", c.stored);

        ui::ScriptedServices own;
        Program program(own, os::resolve_path(root.path(), "Zoda_vusk/Source") / "velmoran");
        program.start();
        EXPECT_EQ(program.frmMain.intOldVersion, c.old_version);
        EXPECT_EQ(settings.read_string("Setting", "VERSION"), c.after);
    }
}

TEST_F(ProgramTest, MainWindowShowReadsTheSessionAndDropsRowsWithoutNumberOrYear)
{
    install();
    ini::IniFile settings(settings_file());
    settings.write_string("Setting", "title", "");
    settings.write_string("Setting", "E2", "شرکت نمونه");
    {
        Book book(data_folder(), "DZoda");
        book.exec("update \"controls_velmoran\" set \"dar\" = 1114, \"par\" = 2112");
        book.exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"syear\", \"bed\", \"bes\", \"rno\") values (null, 1, 1, '05', 5, 0, 1)");
        book.exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"syear\", \"bed\", \"bes\", \"rno\") values (7, 1, 1, null, 5, 0, 1)");
        book.exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"syear\", \"bed\", \"bes\", \"rno\") values (7, 1, 1, '04', 5, 0, 1)");
    }
    start();
    first_display();
    // Voucher entry's defaults hold until the main window is shown after login.
    EXPECT_EQ(prog->frmMain.strDaryaftaniCode, "1113");
    prog->frmMain.show();

    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    EXPECT_EQ(prog->frmMain.RepTitle, "شرکت نمونه");
    EXPECT_EQ(prog->frmMain.StatusBar1.panel(3).text, "شرکت نمونه");
    EXPECT_EQ(prog->frmMain.strDaryaftaniCode, "1114");
    EXPECT_EQ(prog->frmMain.strPardakhtaniCode, "2112");
    EXPECT_EQ(prog->frmMain.intLevels, 2);
    Book book(data_folder(), "DZoda");
    EXPECT_EQ(book.rows("select \"s#\", \"syear\" from \"bs\" where \"k#\" = 1 and \"m#\" = 1"), (Rows { { "7", "04" } }));
}

TEST_F(ProgramTest, RunningBalanceOfAnAccountBeforeAVoucher)
{
    install();
    {
        Book book(data_folder(), "DZoda");
        for (const char* row : { "(1, 1111, 1, '05', 100, 0, 1)", "(2, 1111, 2, '05', 0, 30, 1)",
                                 "(3, 1111, 1, '05', 7, 0, 1)", "(1, 1111, 1, '04', 1000, 0, 1)",
                                 "(2, 2111, 1, '05', 0, 50, 2)" })
            book.exec(std::string("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"syear\", \"bed\", \"bes\", \"rno\") values ") + row);
    }
    start();
    struct Case {
        const char* kol;
        const char* moein;
        const char* sno;
        std::int64_t balance;
    };
    for (const Case c : { Case { "1111", "", "0", 77 }, Case { "1111", "1", "0", 107 }, Case { "1111", "", "3", 70 },
                          Case { "1111", "2", "2", 0 }, Case { "2111", "", "0", -50 }, Case { "9999", "", "0", 0 } })
        EXPECT_EQ(prog->frmMain.Ret_Gardesh(c.kol, c.moein, c.sno), c.balance) << c.kol << "/" << c.moein << "/" << c.sno;
    EXPECT_TRUE(prog->frmMain.check_if_database_exists("Quenfor"));
    EXPECT_FALSE(prog->frmMain.check_if_database_exists("nowhere"));
}

TEST_F(ProgramTest, GreetingNamesTodayInTheBalloonAndStatusBar)
{
    install();
    // 16 December 2026, a Wednesday: 1405/09/25.
    std::tm local {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 10;
    local.tm_isdst = -1;
    services.set_now(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    start();

    const std::string line = std::string("چهار شنبه") + " 25 " + "آذر ماه" + " " + "سال" + " 1405";
    EXPECT_EQ(prog->frmMain.StatusBar1.panel(4).text, " " + line);
    EXPECT_EQ(prog->frmMain.StatusBar1.panel(2).text, std::string("سال مالي 13").substr(0, std::string("سال مالي 13").size() - 2) + "1405");
    ASSERT_TRUE(prog->frmMain.CoolTrayIcon.balloon());
    const auto& balloon = *prog->frmMain.CoolTrayIcon.balloon();
    EXPECT_EQ(balloon.title, "وقت بخير");
    EXPECT_EQ(balloon.text, std::string("سيستم مکانيزه حسابداري مالي  ") + "ولموران" + " \n" + "امروز" + " " + line);
}

TEST_F(ProgramTest, CalendarHeadsItsWeekFromSaturdayToFriday)
{
    install();
    start();
    const std::vector<std::string> heads = { "شنبه", "يکشنبه", "دوشنبه", "سه شنبه", "چهار شنبه", "پنج شنبه", "جمعه" };
    ASSERT_EQ(prog->frmCalender.grdDays.col_count(), 7);
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(prog->frmCalender.grdDays.cell(col, 0), heads[static_cast<std::size_t>(col)]) << col;
}
