#pragma once

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace db::testing {

// One engine the data tests run on. A PostgreSQL case joins the list once that engine
// exists; a case that cannot run here skips with its reason.
struct EngineCase {
    std::string name;
    EngineKind kind;
};

inline std::string PrintToString(const EngineCase& c)
{
    return c.name;
}

inline const EngineCase engine_cases[] = {
    { "Sqlite", EngineKind::Sqlite },
};

// A fresh data folder with the catalogue "DZoda" for each test.
class DbTest : public ::testing::TestWithParam<EngineCase> {
protected:
    void SetUp() override
    {
        if (GetParam().kind != EngineKind::Sqlite)
            GTEST_SKIP() << "no server for " << GetParam().name << " here";
        std::string pattern = (std::filesystem::temp_directory_path() / "db-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        folder = m_root / "Data";
        std::filesystem::create_directories(folder);
        conn = connect("DZoda", false);
        conn->create_database("DZoda");
        conn->open();
    }

    void TearDown() override
    {
        conn.reset();
        if (!m_root.empty())
            std::filesystem::remove_all(m_root);
    }

    std::unique_ptr<Connection> connect(const std::string& catalogue, bool open = true)
    {
        auto c = std::make_unique<Connection>("test", folder);
        c->set_connection_string(connection_string(catalogue));
        if (open)
            c->open();
        return c;
    }

    std::string connection_string(const std::string& catalogue) const
    {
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
        return q.field(0).value();
    }

    std::filesystem::path root() const { return m_root; }

    std::filesystem::path folder;
    std::unique_ptr<Connection> conn;

private:
    std::filesystem::path m_root;
};

#define DB_ENGINE_SUITE(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::ValuesIn(::db::testing::engine_cases),                         \
        [](const auto& info) { return info.param.name; })

// Runs f and returns the DbError it throws; fails the test when it throws none.
template <typename F> DbError expect_db_error(F f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no DbError thrown";
    return DbError(ErrorKind::Other, 0, "none");
}

} // namespace db::testing
