// Several workstations on one PostgreSQL server: what they share, and how a start-up
// that cannot reach its databases ends.
#include "program_fixture.h"

#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using test_support::ProgramTest;

std::vector<std::string> column(db::Connection& connection, const std::string& sql)
{
    db::Query q(connection);
    q.sql().add(sql);
    q.open();
    std::vector<std::string> out;
    for (; !q.eof(); q.next())
        out.push_back(q.field(0).as_string());
    return out;
}

void run(db::Connection& connection, const std::string& sql, const std::string& name)
{
    db::Transaction t(connection);
    db::Query q(connection);
    q.sql().add(sql);
    q.param("name") = name;
    q.exec_sql();
    t.commit();
}

// Always on the server, whatever engine the other program tests were given.
class SharedServerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ::setenv("VELMORAN_TEST_ENGINE", "postgres", 1);
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        ::unsetenv("VELMORAN_TEST_ENGINE");
    }

    // A second workstation: its own program folder and settings, the same server and book.
    std::filesystem::path second_workstation(int sysid)
    {
        const auto root = other.path();
        test_support::copy_installation(temp.path(), root);
        std::filesystem::remove(root / "Zoda_vusk/Source/velmoran.lock");
        ini::IniFile settings(os::resolve_in_folder(root / "Zoda_vusk/Source", "Setting.ini"));
        settings.write_integer("Setting", "sysid", sysid);
        return root / "Zoda_vusk/Source/velmoran";
    }

    // The test's databases on the server, to show that a failed start made none.
    std::vector<std::string> server_databases()
    {
        db::Connection server("list", {});
        ::unsetenv(db::PostgresEngine::prefix_variable);
        server.set_connection_string(test_support::catalogue_connection_string("postgres"));
        db::Query q(server);
        q.sql().add("select datname from pg_database where left(datname, length(:p)) = :p order by 1");
        q.param("p") = database_prefix;
        q.open();
        std::vector<std::string> names;
        for (; !q.eof(); q.next())
            names.push_back(q.field(0).as_string());
        ::setenv(db::PostgresEngine::prefix_variable, database_prefix.c_str(), 1);
        return names;
    }

    test_support::TempFolder other;
};

TEST_F(SharedServerTest, TwoWorkstationsSeeEachOthersCommittedRows)
{
    install();
    start();
    ui::ScriptedServices second_services;
    Program second(second_services, second_workstation(2));
    second.start();
    ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    ASSERT_TRUE(second_services.errors().empty()) << second_services.errors().front();
    EXPECT_EQ(prog->frmPass.userID, 1);
    EXPECT_EQ(second.frmPass.userID, 2);

    db::Connection& first_book = prog->dmHoruf.ADOConnection;
    db::Connection& second_book = second.dmHoruf.ADOConnection;
    const std::string table_sql = "select \"cname\" from \"company\" order by \"cname\"";
    const auto before = column(first_book, table_sql);

    // Uncommitted work stays with its workstation; committed work reaches the other.
    first_book.BeginTrans();
    db::Query pending(first_book);
    pending.sql().add("insert into \"company\" (\"cname\") values (:name)");
    pending.param("name") = std::string("first");
    pending.exec_sql();
    EXPECT_EQ(column(second_book, table_sql), before);
    first_book.CommitTrans();

    run(second_book, "insert into \"company\" (\"cname\") values (:name)", "second");
    auto expected = before;
    expected.push_back("first");
    expected.push_back("second");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(column(first_book, table_sql), expected);
    EXPECT_EQ(column(second_book, table_sql), expected);
}

struct Unreachable {
    const char* name;
    // Spoils the installation at root; may point the password file elsewhere.
    std::function<void(const std::filesystem::path& root, const std::filesystem::path& scratch)> spoil;
    const char* error_mentions;
};

void PrintTo(const Unreachable& u, std::ostream* os)
{
    *os << u.name;
}

class UnreachableServerTest : public SharedServerTest, public ::testing::WithParamInterface<Unreachable> {
protected:
    void TearDown() override
    {
        if (!passfile.empty())
            ::setenv("PGPASSFILE", passfile.c_str(), 1);
        SharedServerTest::TearDown();
    }
    std::string passfile;
};

TEST_P(UnreachableServerTest, GivesAClearErrorAndWritesNothing)
{
    install();
    if (const char* p = std::getenv("PGPASSFILE"))
        passfile = p;
    const auto databases = server_databases();
    GetParam().spoil(temp.path(), other.path());
    const auto files = test_support::snapshot_files(temp.path());

    start();
    first_display();

    const std::vector<std::string> errors = services.take_errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(GetParam().error_mentions), std::string::npos) << errors.front();
    // Our own words first; the server's reason, in its own language, on the lines below.
    const std::string own_line = errors.front().substr(0, errors.front().find('\n'));
    EXPECT_TRUE(own_line.starts_with("\u0627\u0631\u062A\u0628\u0627\u0637 \u0628\u0627 \u067E\u0627\u064A\u06AF\u0627\u0647 \u062F\u0627\u062F\u0647 "))
        << errors.front();
    EXPECT_NE(own_line.find("\u0631\u0648\u064A \u0633\u0631\u0648\u0631"), std::string::npos) << errors.front();
    EXPECT_FALSE(prog->dmHoruf.ADOConnection.connected());
    auto after = test_support::snapshot_files(temp.path());
    after.erase("Zoda_vusk/Source/velmoran.lock");
    EXPECT_EQ(after, files);
    if (!passfile.empty())
        ::setenv("PGPASSFILE", passfile.c_str(), 1);
    EXPECT_EQ(server_databases(), databases);
}

void set_setting(const std::filesystem::path& root, const char* key, const std::string& value)
{
    ini::IniFile(os::resolve_in_folder(root / "Zoda_vusk/Source", "Setting.ini")).write_string("Setting", key, value);
}

INSTANTIATE_TEST_SUITE_P(
    Server, UnreachableServerTest,
    ::testing::Values(
        Unreachable { "WrongPassword",
                      [](const auto&, const auto& scratch) {
                          const auto server = *test_support::test_server();
                          const auto file = scratch / "pgpass";
                          std::ofstream(file) << "*:*:*:" << server.user << ":not-the-password\n";
                          std::filesystem::permissions(file, std::filesystem::perms::owner_read
                                                                 | std::filesystem::perms::owner_write);
                          ::setenv("PGPASSFILE", file.c_str(), 1);
                      },
                      "password authentication failed" },
        Unreachable { "ClosedPort",
                      [](const auto& root, const auto&) { set_setting(root, "computer", "127.0.0.1:1"); },
                      "127.0.0.1:1" },
        Unreachable { "MissingDatabase",
                      [](const auto& root, const auto&) { set_setting(root, "dbname", "NoSuchBook"); },
                      "NoSuchBook" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
