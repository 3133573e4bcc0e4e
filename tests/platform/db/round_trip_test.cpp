// What a statement costs on the server, and what a failed statement does to its unit.

#include "db_fixture.h"

#include <chrono>
#include <thread>

namespace db::testing {
namespace {

class RoundTripTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        exec("create table \"bs\" (\"s#\" int not null, \"des\" varchar(20) null, primary key (\"s#\"))");
        exec("create table \"log\" (\"id\" int not null, \"what\" varchar(20) not null)");
    }

    std::int64_t trips()
    {
        auto* server = dynamic_cast<PostgresEngine*>(&conn->engine());
        return server ? server->round_trips() : 0;
    }

    // Requests the server saw for body; only meaningful on the server.
    template <typename F> std::int64_t trips_of(F body)
    {
        const auto before = trips();
        body();
        return trips() - before;
    }

    bool on_server() const { return GetParam().kind == EngineKind::Postgres; }
};

TEST_P(RoundTripTest, EveryStatementIsOneRequestOnceTheTableIsKnown)
{
    if (!on_server())
        GTEST_SKIP() << "the server's own behaviour";
    Query lines(*conn);
    lines.sql().add("select \"s#\", \"des\" from \"bs\" where \"s#\" > :s");
    lines.param("s") = std::int64_t { 0 };
    lines.open(); // the first open learns the table's columns and key
    EXPECT_EQ(trips_of([&] { lines.close(); lines.open(); }), 1);

    Query insert(*conn);
    insert.sql().add("insert into \"log\" (\"id\", \"what\") values (:id, 'line')");
    insert.param("id") = std::int64_t { 1 };
    const struct {
        const char* what;
        std::function<void()> body;
        std::int64_t expected;
    } cases[] = {
        { "begin, which waits for the first statement", [&] { conn->BeginTrans(); }, 0 },
        { "the first statement, which takes the begin along", [&] { insert.exec_sql(); }, 1 },
        { "reopen inside the transaction", [&] { lines.close(); lines.open(); }, 1 },
        { "commit", [&] { conn->CommitTrans(); }, 1 },
        { "probes of a known table", [&] {
             EXPECT_TRUE(conn->table_exists("BS"));
             EXPECT_TRUE(conn->column_exists("bs", "DES"));
             EXPECT_EQ(conn->column_count("bs"), 2);
         }, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(trips_of(c.body), c.expected) << c.what;

    // An editable row goes back in one request, with no read of the table's catalogue.
    lines.close();
    lines.open();
    EXPECT_EQ(trips_of([&] {
        lines.append();
        lines.field("s#") = std::int64_t { 7 };
        lines.post();
    }), 1) << "the insert gives the stored row back itself";

    // An expression read from a known table is no column it lacks: the catalogue is not asked
    // again, for it or for the next statement.
    Query exists(*conn);
    exists.sql().add("select 1 from \"bs\" where \"s#\" = :s");
    exists.param("s") = std::int64_t { 7 };
    exists.open();
    EXPECT_EQ(trips_of([&] {
        exists.close();
        exists.open();
        lines.close();
        lines.open();
    }), 2);
}

TEST_P(RoundTripTest, OnTheServerATransactionOpensWithItsFirstStatement)
{
    if (!on_server())
        GTEST_SKIP() << "the server's own behaviour";
    exec("insert into \"log\" (\"id\", \"what\") values (0, 'known')"); // the table is learnt
    const struct {
        const char* what;
        std::function<void()> body;
        std::int64_t expected;
    } cases[] = {
        { "a statement and its commit", [&] {
             Transaction unit(*conn);
             exec("insert into \"log\" (\"id\", \"what\") values (1, 'line')");
             unit.commit();
         }, 2 },
        { "a begin and a commit with nothing between", [&] {
             conn->BeginTrans();
             EXPECT_TRUE(conn->in_transaction());
             conn->CommitTrans();
         }, 0 },
        { "a guard left with nothing done", [&] { Transaction unit(*conn); }, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trips_of(c.body), c.expected) << c.what;
        EXPECT_FALSE(conn->in_transaction()) << c.what;
    }
    EXPECT_THROW(conn->CommitTrans(), DbError) << "an ended transaction is not there to commit";
    EXPECT_EQ(to_int64(scalar("select count(*) from \"log\"")), 2);

    // The first statement already runs under the write lock and its timeout, which end
    // with the transaction.
    const char* lock = "select current_setting('lock_timeout') || ' ' || (select count(*) from pg_locks"
                       " where locktype = 'advisory' and pid = pg_backend_pid() and granted)";
    conn->BeginTrans();
    EXPECT_EQ(to_text(scalar(lock)), "10s 1");
    conn->RollbackTrans();
    EXPECT_EQ(to_text(scalar(lock)), "0 0");
}

TEST_P(RoundTripTest, OnTheServerAFailedFirstStatementEndsItsUnitAsAnyOther)
{
    if (!on_server())
        GTEST_SKIP() << "the server's own behaviour";
    const std::string line = "insert into \"bs\" (\"s#\") values (null)";
    conn->BeginTrans();
    const auto failed = expect_db_error([&] { exec(line); });
    EXPECT_EQ(failed.kind(), ErrorKind::Constraint);
    EXPECT_NE(failed.message().find("null value in column"), std::string::npos) << failed.message();
    EXPECT_EQ(failed.statement(), line);
    const auto refused = expect_db_error([&] { conn->CommitTrans(); });
    EXPECT_NE(refused.message().find("null value in column"), std::string::npos) << refused.message();
    EXPECT_FALSE(conn->in_transaction());

    // The next unit opens afresh.
    EXPECT_EQ(trips_of([&] {
        Transaction unit(*conn);
        exec("insert into \"bs\" (\"s#\") values (1)");
        unit.commit();
    }), 2);
    EXPECT_EQ(to_int64(scalar("select count(*) from \"bs\"")), 1);
}

TEST_P(RoundTripTest, OnTheServerAUnitWhoseSessionWasLostOpensOnTheNextOne)
{
    if (!on_server())
        GTEST_SKIP() << "the server's own behaviour";
    // A restore ends every session on its database; nothing of the unit had reached it.
    const auto pid = to_int64(scalar("select pg_backend_pid()"));
    auto other = connect("DZoda");
    exec(*other, "select pg_terminate_backend(" + std::to_string(pid) + ", 5000)"); // waits for its end
    Transaction unit(*conn);
    exec("insert into \"bs\" (\"s#\") values (1)");
    unit.commit();
    EXPECT_NE(to_int64(scalar("select pg_backend_pid()")), pid);
    EXPECT_EQ(to_int64(scalar(*other, "select count(*) from \"bs\"")), 1);
}

TEST_P(RoundTripTest, OnTheServerAFailedOpeningIsItsFirstStatementsFailure)
{
    if (!on_server())
        GTEST_SKIP() << "the server's own behaviour";
    auto holder = connect("DZoda");
    holder->BeginTrans();
    exec(*holder, "insert into \"bs\" (\"s#\") values (5)"); // holds the write lock
    const auto pid = std::to_string(to_int64(scalar("select pg_backend_pid()")));
    // Our wait for the lock is called off as soon as it has begun.
    std::thread canceller([&] {
        try {
            auto c = connect("DZoda");
            const auto waiting = "select count(*) from pg_locks where pid = " + pid + " and not granted";
            for (int i = 0; i < 1000 && to_int64(scalar(*c, waiting)) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            exec(*c, "select pg_cancel_backend(" + pid + ")");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    conn->BeginTrans();
    const auto failed = expect_db_error([&] { exec("insert into \"bs\" (\"s#\") values (1)"); });
    canceller.join();
    EXPECT_NE(failed.message().find("canceling statement due to user request"), std::string::npos) << failed.message();
    EXPECT_TRUE(conn->in_transaction());
    const auto refused = expect_db_error([&] { conn->CommitTrans(); });
    EXPECT_NE(refused.message().find("canceling statement"), std::string::npos) << refused.message();
    EXPECT_FALSE(conn->in_transaction());
    holder->CommitTrans();
    EXPECT_EQ(to_int64(scalar("select count(*) from \"bs\" where \"s#\" <> 5")), 0);
}

TEST_P(RoundTripTest, AScriptInsideAUnitStandsOrFallsOnItsOwn)
{
    // The script is the unit's first statement: its failure leaves the unit going on.
    Transaction unit(*conn);
    EXPECT_THROW(conn->execute_script("create table \"x\" (\"a\" int);\ninsert into \"nowhere\" values (1);\n"),
        DbError);
    EXPECT_TRUE(conn->in_transaction());
    exec("insert into \"log\" (\"id\", \"what\") values (1, 'line')");
    unit.commit();
    EXPECT_FALSE(conn->table_exists("x"));
    EXPECT_EQ(to_int64(scalar("select count(*) from \"log\"")), 1);
}

TEST_P(RoundTripTest, AColumnAddedByAnotherSessionIsWrittenAfterAll)
{
    Query lines(*conn);
    lines.sql().add("select * from \"bs\"");
    lines.open();
    auto other = connect("DZoda");
    exec(*other, "alter table \"bs\" add \"bank\" varchar(20) null");

    lines.close();
    lines.open();
    lines.append();
    lines.field("s#") = std::int64_t { 1 };
    lines.field("bank") = std::string("melli");
    lines.post();
    EXPECT_EQ(to_text(scalar("select \"bank\" from \"bs\" where \"s#\" = 1")), "melli");
}

TEST_P(RoundTripTest, TheStartUpsProbeSeesAColumnAnotherSessionAdded)
{
    // The probe that decides whether a start-up adds a column: once the session knows what
    // the table held, another workstation may add the column first.
    EXPECT_FALSE(conn->column_exists("bs", "bank"));
    auto other = connect("DZoda");
    exec(*other, "alter table \"bs\" add \"bank\" varchar(20) null");
    EXPECT_TRUE(conn->column_exists("bs", "BANK"));
}

TEST_P(RoundTripTest, WhatTheSessionKnowsOfATableFollowsItsOwnChanges)
{
    // A table made inside a unit that is rolled back is gone again, for the session too.
    conn->BeginTrans();
    exec("create table \"x\" (\"a\" int null)");
    Query read(*conn);
    read.sql().add("select * from \"x\"");
    read.open();
    EXPECT_TRUE(conn->table_exists("x"));
    read.close();
    conn->RollbackTrans();
    EXPECT_FALSE(conn->table_exists("x"));

    // Made again with other columns, it is written by its new ones.
    exec("create table \"x\" (\"b\" int null)");
    read.open();
    read.append();
    read.field("b") = std::int64_t { 5 };
    read.post();
    EXPECT_EQ(to_int64(scalar("select \"b\" from \"x\"")), 5);
    EXPECT_FALSE(conn->column_exists("x", "a"));
}

TEST_P(RoundTripTest, AFailedStatementTakesItsWholeUnitWithIt)
{
    // A line and its log row stand or fall together, whichever of the two fails.
    const struct {
        const char* what;
        const char* line;
        const char* log;
    } cases[] = {
        { "the log row fails", "insert into \"bs\" (\"s#\") values (1)", "insert into \"log\" (\"id\") values (1)" },
        { "the line fails", "insert into \"bs\" (\"s#\") values (null)",
          "insert into \"log\" (\"id\", \"what\") values (1, 'line')" },
    };
    for (const auto& c : cases) {
        expect_db_error([&] {
            Transaction unit(*conn);
            exec(c.line);
            exec(c.log);
            unit.commit();
        });
        EXPECT_FALSE(conn->in_transaction()) << c.what;
        EXPECT_EQ(to_int64(scalar("select count(*) from \"bs\"")), 0) << c.what;
        EXPECT_EQ(to_int64(scalar("select count(*) from \"log\"")), 0) << c.what;
    }
}

TEST_P(RoundTripTest, OnTheServerACommitAfterAFailedStatementIsRefused)
{
    if (!on_server())
        GTEST_SKIP() << "the server's own behaviour";
    // Going on past a failure must not end in a commit that quietly rolled back.
    conn->BeginTrans();
    exec("insert into \"bs\" (\"s#\") values (1)");
    const auto failed = expect_db_error([&] { exec("insert into \"bs\" (\"s#\") values (1)"); });
    EXPECT_EQ(failed.kind(), ErrorKind::Constraint);
    const auto refused = expect_db_error([&] { conn->CommitTrans(); });
    EXPECT_NE(refused.message().find("duplicate key"), std::string::npos) << refused.message();
    EXPECT_FALSE(conn->in_transaction());
    EXPECT_EQ(to_int64(scalar("select count(*) from \"bs\"")), 0);
}

TEST_P(RoundTripTest, StatisticsAreGathered)
{
    for (int i = 1; i <= 50; ++i)
        exec("insert into \"bs\" (\"s#\") values (" + std::to_string(i) + ")");
    conn->analyze();
    const char* stats = GetParam().kind == EngineKind::Sqlite
        ? "select count(*) from \"sqlite_stat1\" where \"tbl\" = 'bs'"
        : "select count(*) from pg_stats where tablename = 'bs'";
    EXPECT_GT(to_int64(scalar(stats)), 0);
}

DB_ENGINE_SUITE(RoundTripTest);

} // namespace
} // namespace db::testing
