/*
 * Exercises Connection from its connection string to concurrent transactions, on each engine of
 * the fixture. Most tests work through the fixture's open session on DZoda and open further
 * sessions on the same data to see what others observe. Failures are caught as DbError and checked
 * by kind as well as by message, because callers branch on the kind while users read the text.
 * Where a test depends on database files in the data folder, it returns early on Postgres.
 */
#include "db_fixture.h"

#include <fstream>
#include <thread>

namespace db::testing {
namespace {

namespace fs = std::filesystem;

// How a failure to reach a database begins, on either engine.
const std::string kCannotReach = "ارتباط با پايگاه داده ";

class ConnectionTest : public DbTest { };
DB_ENGINE_SUITE(ConnectionTest);

TEST(ConnectionString, KeysMatchWithoutCaseAndTheServerPicksTheEngine)
{
    Connection c("c", "/nonexistent");
    // Key case, the blank before a semicolon and the unknown key Foo must all be tolerated. A data
    // source of the form .\name selects Sqlite; the host and port set further down select Postgres
    // on the same object, so a new string must replace the earlier choice of engine.
    c.set_connection_string("provider=SQLOLEDB.1;initial catalog=Quenfor ; DATA SOURCE=.\\SQLExpress;Foo=bar");
    EXPECT_EQ(c.database(), "Quenfor");
    EXPECT_EQ(c.engine_kind(), EngineKind::Sqlite);

    c.set_connection_string("Password=x;User ID=sa;Initial Catalog=DZoda;Data Source=accounts.example:5432");
    EXPECT_EQ(c.engine_kind(), EngineKind::Postgres);
    const auto e = expect_db_error([&] { c.open(); });
    EXPECT_EQ(e.kind(), ErrorKind::Connect);
    EXPECT_NE(e.message().find("accounts.example:5432"), std::string::npos) << e.message();
    // The string held a password, and the error text quotes the server and catalogue, so this
    // keeps the credentials part of the string out of what the user sees.
    EXPECT_EQ(e.message().find("Password"), std::string::npos) << e.message();
    // The user reads our own line; the engine's reason follows it for whoever looks into it.
    EXPECT_TRUE(e.message().starts_with("ارتباط با پايگاه داده DZoda روي سرور accounts.example:5432"))
        << e.message();
    EXPECT_NE(e.message().find('\n'), std::string::npos) << e.message();
}

TEST_P(ConnectionTest, MissingFolderOrFileIsReportedAndNothingIsCreated)
{
    // Connected with open set to false, so that the failure comes from the open call inside
    // expect_db_error and not from the helper.
    auto missing_file = connect("Nowhere", false);
    auto e = expect_db_error([&] { missing_file->open(); });
    EXPECT_EQ(e.kind(), ErrorKind::NoSuchDatabase);
    EXPECT_NE(e.message().find("Nowhere"), std::string::npos) << e.message();
    EXPECT_TRUE(e.message().starts_with(kCannotReach)) << e.message();
    EXPECT_FALSE(conn->database_exists("Nowhere"));
    if (GetParam().kind == EngineKind::Postgres)
        return; // the server keeps its databases: no data folder of ours to miss
    EXPECT_NE(e.message().find((folder / "Nowhere.db").string()), std::string::npos) << e.message();
    EXPECT_FALSE(fs::exists(folder / "Nowhere.db"));

    // Here the data folder itself is absent, not just the file. Opening must report that without
    // creating the folder, or a mistyped path would turn into a new, empty data folder.
    Connection no_folder("c", root() / "NoData");
    no_folder.set_connection_string(connection_string("DZoda"));
    e = expect_db_error([&] { no_folder.open(); });
    EXPECT_EQ(e.kind(), ErrorKind::NoSuchDatabase);
    EXPECT_NE(e.message().find("NoData"), std::string::npos) << e.message();
    EXPECT_TRUE(e.message().starts_with(kCannotReach)) << e.message();
    EXPECT_FALSE(fs::exists(root() / "NoData"));
}

TEST_P(ConnectionTest, AFileThatIsNotADatabaseIsDamaged)
{
    if (GetParam().kind == EngineKind::Postgres)
        return; // a server's database is no file of ours; a damaged backup is refused in DatabaseTest
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the connection opens the file.
    std::ofstream(folder / "Broken.db") << "this is a text file, long enough to hold a header of a database page";
    auto c = connect("Broken", false);
    const auto e = expect_db_error([&] { c->open(); });
    EXPECT_EQ(e.kind(), ErrorKind::Damaged);
    EXPECT_NE(e.message().find("Broken.db"), std::string::npos) << e.message();
    EXPECT_TRUE(e.message().starts_with("پرونده ")) << e.message();
}

TEST_P(ConnectionTest, CatalogueFileNamesMatchWithoutCase)
{
    exec("create table t (a int)");
    // Finding t through the lower-case name shows that this session reached the existing DZoda and
    // not a second, empty catalogue.
    auto other = connect("dzoda");
    EXPECT_TRUE(other->table_exists("t"));
    EXPECT_TRUE(conn->database_exists("DZODA"));
    EXPECT_FALSE(conn->database_exists("master"));
}

TEST_P(ConnectionTest, UseDatabaseSwitchesToMasterAndBack)
{
    conn->create_database("master");
    conn->use_database("master");
    EXPECT_EQ(conn->database(), "master");
    exec("create table controls (levels smallint, cy smallint, opendlg smallint)");
    exec("insert into controls values (2, 96, 1)");

    // The controls table must vanish on DZoda and reappear with its row on master, which shows
    // that the switch changes the database being queried and not just the name that database()
    // returns.
    conn->use_database("DZoda");
    EXPECT_FALSE(conn->table_exists("controls"));
    conn->use_database("master");
    EXPECT_EQ(to_int64(scalar("select opendlg from controls")), 1);

    const auto e = expect_db_error([&] { conn->use_database("absent"); });
    EXPECT_EQ(e.kind(), ErrorKind::NoSuchDatabase);
    EXPECT_EQ(conn->database(), "master"); // a failed switch keeps the session
    EXPECT_TRUE(conn->table_exists("controls"));
}

TEST_P(ConnectionTest, CatalogueProbes)
{
    // The quotes keep the capitals of Kol and allow the # in the column name. The probes below
    // must still find both in another case, while column_names returns the spelling used here.
    exec("create table \"Kol\" (\"K#\" int, kname varchar(50), mah tinyint)");
    exec("create view vk as select \"K#\" from \"Kol\"");
    EXPECT_TRUE(conn->table_exists("Kol"));
    EXPECT_TRUE(conn->table_exists("kol"));
    EXPECT_FALSE(conn->table_exists("vk")); // views are not tables
    EXPECT_FALSE(conn->table_exists("Moein"));
    EXPECT_TRUE(conn->column_exists("Kol", "k#"));
    EXPECT_FALSE(conn->column_exists("Kol", "g#"));
    EXPECT_FALSE(conn->column_exists("Moein", "scope"));
    EXPECT_EQ(conn->column_count("Kol"), 3);
    EXPECT_EQ(conn->column_names("Kol"), (std::vector<std::string> { "K#", "kname", "mah" }));
    // A missing table is an error for column_count, whereas column_exists just answers false for
    // it; a count of 0 would hide the difference.
    EXPECT_EQ(expect_db_error([&] { conn->column_count("Moein"); }).kind(), ErrorKind::NoSuchTable);
}

TEST_P(ConnectionTest, ErrorsCarryKindMessageAndStatement)
{
    exec("create table u (id int not null, constraint \"PK_u\" primary key (id))");
    exec("insert into u values (1)");
    struct Case {
        const char* sql;
        ErrorKind kind;
    };
    // The table already holds id 1, so the third statement breaks the primary key and the fourth
    // the not-null rule; both map to Constraint. The misspelt keyword fits none of the specific
    // kinds and falls to Other.
    const Case cases[] = {
        { "select * from blist", ErrorKind::NoSuchTable },
        { "select missing from u", ErrorKind::NoSuchColumn },
        { "insert into u values (1)", ErrorKind::Constraint },
        { "insert into u values (null)", ErrorKind::Constraint },
        { "selec 1", ErrorKind::Other },
    };
    for (const auto& c : cases) {
        const auto e = expect_db_error([&] { exec(c.sql); });
        EXPECT_EQ(e.kind(), c.kind) << c.sql << ": " << e.message();
        EXPECT_EQ(e.statement(), c.sql);
        EXPECT_FALSE(e.message().empty());
        EXPECT_NE(e.code(), 0);
    }
}

TEST_P(ConnectionTest, TwoConnectionsSeeEachOthersCommittedRows)
{
    exec("create table hs (\"s#\" int)");
    auto other = connect("DZoda");
    exec("insert into hs values (1)");
    EXPECT_EQ(to_int64(scalar(*other, "select count(*) from hs")), 1);

    // While this transaction is open, the first session must be able to read without waiting for
    // it and still count 1. The count becomes 2 after the commit.
    other->BeginTrans();
    exec(*other, "insert into hs values (2)");
    EXPECT_EQ(to_int64(scalar("select count(*) from hs")), 1); // not yet committed
    other->CommitTrans();
    EXPECT_EQ(to_int64(scalar("select count(*) from hs")), 2);
}

TEST_P(ConnectionTest, TransactionGuardRollsBackUnlessCommitted)
{
    exec("create table t (a int)");
    {
        // The guard leaves its scope without commit, so its destructor must undo the insert and
        // end the transaction. The next block differs just by the commit call, and its row stays.
        Transaction t(*conn);
        exec("insert into t values (1)");
        EXPECT_TRUE(conn->in_transaction());
    }
    EXPECT_FALSE(conn->in_transaction());
    EXPECT_EQ(to_int64(scalar("select count(*) from t")), 0);
    {
        Transaction t(*conn);
        exec("insert into t values (2)");
        t.commit();
    }
    EXPECT_EQ(to_int64(scalar("select count(*) from t")), 1);

    conn->BeginTrans();
    // The refused second begin must leave the first transaction open, since the rollback that
    // follows is expected to succeed. After that rollback nothing is open, so a commit has to
    // throw.
    EXPECT_THROW(conn->BeginTrans(), DbError); // transactions are flat
    conn->RollbackTrans();
    EXPECT_THROW(conn->CommitTrans(), DbError);
}

TEST_P(ConnectionTest, RowsInBulkKeepEveryValueAndAFailureKeepsNoneOfThem)
{
    exec("create table \"Bulk\" (\"n#\" int not null, \"des\" varchar(50) collate \"Arabic_CS_AI\" null, \"bed\" bigint null,"
         " constraint \"PK_Bulk\" primary key (\"n#\"))");
    const std::vector<std::string> columns { "n#", "des", "bed" };
    // The values are chosen to be lost easily: tabs, line breaks and a backslash that a text-based
    // bulk load must escape, 9,000,000,000, which does not fit in 32 bits, and a null in row 2
    // that must stay distinct from the empty string in row 4.
    const std::vector<std::vector<Value>> rows {
        { std::int64_t(1), std::string("بابت\tفروش\\كالا"), std::int64_t(9'000'000'000) },
        { std::int64_t(2), std::monostate {}, std::int64_t(-5) },
        { std::int64_t(3), std::string("دو\nسطر\r"), std::monostate {} },
        { std::int64_t(4), std::string(), std::int64_t(0) },
    };
    {
        Transaction t(*conn);
        // The table was created as Bulk, so this call also requires insert_rows to match its name
        // without case.
        conn->engine().insert_rows("bulk", columns, rows);
        t.commit();
    }
    Query q(*conn);
    q.sql().add("select \"n#\", \"des\", \"bed\" from \"Bulk\" order by \"n#\"");
    q.open();
    EXPECT_EQ(q.recordset().rows, rows);

    // A doubled key fails the batch with the engine's message, and the unit it fails takes
    // the rows before it along.
    const std::vector<std::vector<Value>> clash { { std::int64_t(5), std::string("a"), std::int64_t(1) },
                                                  { std::int64_t(1), std::string("b"), std::int64_t(2) } };
    // The exception leaves the lambda before commit, so the guard rolls back on the way out. Key 5
    // was acceptable by itself, but it must go with the doubled key 1, which leaves the 4 rows
    // from before.
    const auto e = expect_db_error([&] {
        Transaction t(*conn);
        conn->engine().insert_rows("Bulk", columns, clash);
        t.commit();
    });
    EXPECT_EQ(e.kind(), ErrorKind::Constraint) << e.message();
    EXPECT_FALSE(e.message().empty());
    EXPECT_EQ(to_int64(scalar("select count(*) from \"Bulk\"")), 4);
}

TEST_P(ConnectionTest, NumbersDrawnInsideTransactionsNeverRepeat)
{
    exec("create table hs (\"s#\" int)");
    // Each thread opens its own connection, because a transaction belongs to a session. Exceptions
    // are turned into test failures here, since one that escaped a thread function would end the
    // whole process.
    const auto draw = [this] {
        try {
            auto c = connect("DZoda");
            for (int i = 0; i < 40; ++i) {
                Transaction t(*c);
                // Reading the maximum and inserting the next number must act as one step. If both
                // threads read a maximum of 7, both would insert 8, and the distinct count would
                // fall short of 2 × 40 = 80.
                const auto next = to_int64(scalar(*c, "select coalesce(max(\"s#\"), 0) + 1 from hs"));
                exec(*c, "insert into hs values (" + std::to_string(next) + ")");
                t.commit();
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(draw), b(draw);
    a.join();
    b.join();
    EXPECT_EQ(to_int64(scalar("select count(distinct \"s#\") from hs")), 80);
}

} // namespace
} // namespace db::testing
