/*
 * Provides the shared base for the database tests: every test gets a temporary folder and an open
 * connection to a new DZoda catalogue, on Sqlite or Postgres according to its parameter. For
 * Postgres, the server is read from the environment, and a prefix separates the test's databases
 * from others on that server. SetUp establishes the prefix before it connects, and TearDown closes
 * the connection before it drops the databases and deletes the folder. Tests reach the engine
 * through connect, exec and scalar, and catch expected failures with expect_db_error.
 */
#pragma once

#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace db::testing {

// One engine the data tests run on; a case that cannot run here skips with its reason.
struct EngineCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and limited
    // to characters that GoogleTest accepts there.
    std::string name;
    EngineKind kind;
};

// The server that scripts/with-postgres started, from the environment it exports; the
// password stays in the libpq password file it names.
struct PostgresServer {
    std::string host;
    std::string port;
    std::string user;

    static std::optional<PostgresServer> from_environment()
    {
        const char* host = std::getenv("VELMORAN_PG_HOST");
        const char* user = std::getenv("VELMORAN_PG_USER");
        // An empty host or user counts as unset and makes the Postgres cases skip. The port may be
        // missing; data_source then gives the host alone, otherwise host:port.
        if (!host || !*host || !user || !*user)
            return std::nullopt;
        const char* port = std::getenv("VELMORAN_PG_PORT");
        return PostgresServer { host, port ? port : "", user };
    }

    std::string data_source() const { return port.empty() ? host : host + ":" + port; }
    std::string connection_string(const std::string& catalogue) const
    {
        return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + user + ";Initial Catalog=" + catalogue
            + ";Data Source=" + data_source();
    }
};

inline constexpr const char* no_server_reason
    = "PostgreSQL case skipped: no server here (VELMORAN_PG_HOST is not set; run the tests under scripts/with-postgres)";

// Gives one test databases of its own on a shared server: every catalogue it names gets
// a prefix unique to the test, and whatever the test made is dropped afterwards.
class ServerDatabases final {
public:
    explicit ServerDatabases(PostgresServer server)
        : m_server(std::move(server))
    {
        std::random_device device;
        // A draw of 81 in process 4021 gives t81_4021_. The prefix travels through a process-wide
        // environment variable, so this object must exist before the test's first connection, and
        // two of them must not overlap.
        m_prefix = "t" + std::to_string(device()) + "_" + std::to_string(::getpid()) + "_";
        ::setenv(PostgresEngine::prefix_variable, m_prefix.c_str(), 1);
    }
    ~ServerDatabases()
    {
        ::unsetenv(PostgresEngine::prefix_variable);
        try {
            // The variable has been cleared by now, so postgres and the complete names read below
            // are not prefixed again. A destructor must not let exceptions out, so a failed
            // clean-up is recorded as a test failure instead.
            Connection server("cleanup", {});
            server.set_connection_string(m_server.connection_string("postgres"));
            Query names(server);
            // The start of the name is compared as plain text because the prefix contains
            // underscores, which LIKE would treat as wildcards.
            names.sql().add("select datname from pg_database where left(datname, length(:p)) = :p");
            names.param("p") = m_prefix;
            names.open();
            std::vector<std::string> made;
            // The names are gathered first, so the list is complete before the first drop changes
            // the catalogue being read.
            for (; !names.eof(); names.next())
                made.push_back(names.field(0).as_string());
            for (const auto& name : made) {
                Query drop(server);
                // Sessions still connected to a database would block its removal; force ends them.
                drop.sql().add("drop database if exists " + quote_identifier(name) + " with (force)");
                drop.exec_sql();
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "cannot drop the test's databases: " << e.what();
        }
    }
    ServerDatabases(const ServerDatabases&) = delete;
    ServerDatabases& operator=(const ServerDatabases&) = delete;

    const PostgresServer& server() const { return m_server; }

private:
    PostgresServer m_server;
    std::string m_prefix;
};

inline std::string PrintToString(const EngineCase& c)
{
    return c.name;
}

inline const EngineCase engine_cases[] = {
    { "Sqlite", EngineKind::Sqlite },
    { "Postgres", EngineKind::Postgres },
};

// A fresh data folder with the catalogue "DZoda" for each test.
class DbTest : public ::testing::TestWithParam<EngineCase> {
protected:
    void SetUp() override
    {
        if (GetParam().kind == EngineKind::Postgres) {
            auto server = PostgresServer::from_environment();
            // The skip returns at once, leaving conn null and m_root empty. TearDown still runs
            // afterwards and copes with both.
            if (!server)
                GTEST_SKIP() << no_server_reason;
            m_server = std::make_unique<ServerDatabases>(*server);
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "db-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern must be writable, and
        // afterwards it holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        folder = m_root / "Data";
        std::filesystem::create_directories(folder);
        // Opening has to wait, since DZoda does not exist yet. The unopened connection creates it
        // and is then opened on it.
        conn = connect("DZoda", false);
        conn->create_database("DZoda");
        conn->open();
    }

    void TearDown() override
    {
        // The order matters: the session closes first, then the server's databases are dropped,
        // and last the folder that may hold database files is removed. Sessions a test made for
        // itself are normally gone by then, as its locals are.
        conn.reset();
        m_server.reset();
        if (!m_root.empty())
            std::filesystem::remove_all(m_root);
    }

    std::unique_ptr<Connection> connect(const std::string& catalogue, bool open = true)
    {
        // Each call makes a separate session on the same data folder, owned by the caller. Pass
        // false for open to create the catalogue first or to catch the failure of opening.
        auto c = std::make_unique<Connection>("test", folder);
        c->set_connection_string(connection_string(catalogue));
        if (open)
            c->open();
        return c;
    }

    std::string connection_string(const std::string& catalogue) const
    {
        if (m_server)
            return m_server->server().connection_string(catalogue);
        // A data source in the .\name form is what makes Connection choose Sqlite.
        return "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=" + catalogue
            + ";Data Source=.\\sqlexpress";
    }

    void exec(const std::string& sql) { exec(*conn, sql); }
    static void exec(Connection& c, const std::string& sql)
    {
        Query q(c);
        q.sql().set_text(sql);
        q.exec_sql();
    }

    // The single value of a select.
    Value scalar(const std::string& sql) { return scalar(*conn, sql); }
    static Value scalar(Connection& c, const std::string& sql)
    {
        Query q(c);
        q.sql().set_text(sql);
        q.open();
        // Reads the first column of the first row, so the select should return a row; the query is
        // closed when the function returns.
        return q.field(0).value();
    }

    std::filesystem::path root() const { return m_root; }

    std::filesystem::path folder;
    std::unique_ptr<Connection> conn;

private:
    std::filesystem::path m_root;
    std::unique_ptr<ServerDatabases> m_server;
};

// The generated names combine suite, test and engine, as in
// Engines/ConnectionTest.CatalogueProbes/Sqlite, which lets a filter pick one engine.
#define DB_ENGINE_SUITE(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::ValuesIn(::db::testing::engine_cases),                         \
        [](const auto& info) { return info.param.name; })

// Runs f and returns the DbError it throws; fails the test when it throws none.
template <typename F> DbError expect_db_error(F f)
{
    // Exceptions of other types pass through to GoogleTest. When nothing is thrown, the failure is
    // recorded without stopping the test, and the placeholder error lets the caller's further
    // checks run.
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no DbError thrown";
    return DbError(ErrorKind::Other, 0, "none");
}

} // namespace db::testing
