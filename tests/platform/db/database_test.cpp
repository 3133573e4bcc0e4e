/*
 * Tests operations on whole databases: backup, restore, copy, create, drop and switching between
 * them. Each test starts from a DZoda catalogue with a single row in hs, so counting that table
 * tells old content from new: a row added after a backup must be gone once the backup is restored.
 * Failed operations are followed by a check that the data or file from before is still there.
 */
#include "db_fixture.h"

#include <fstream>
#include <unistd.h>

namespace db::testing {
namespace {

namespace fs = std::filesystem;

class DatabaseTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp returns from that function alone, and control comes back here.
        // Without this check, exec would dereference a connection that was not made.
        if (IsSkipped()) {
            return;
        }
        exec("create table hs (\"s#\" int, des varchar(50) collate \"Arabic_CS_AI\")");
        exec("create index ix_des on hs (des)"); // copies rebuild it with the collation
        exec("insert into hs values (1, '\u0627\u0648\u0644')");
    }

    // Takes the connection as a parameter so that tests can count in another session or a restored
    // catalogue.
    std::int64_t count(Connection& c) { return to_int64(scalar(c, "select count(*) from hs")); }
};
DB_ENGINE_SUITE(DatabaseTest);

TEST_P(DatabaseTest, BackupAndRestoreRoundTrip)
{
    const auto file = root() / "DZoda_1402.kbf";
    conn->backup_database("DZoda", file);
    // The backup must be one self-contained file: a leftover .part would mean an unfinished copy,
    // and a leftover journal would mean content kept outside it.
    for (const char* beside : { ".part", "-wal", "-shm", "-journal" })
        EXPECT_FALSE(fs::exists(file.string() + beside)) << beside;
    if (GetParam().kind == EngineKind::Sqlite) {
        // In the plain journal mode, so that it opens even where nothing can be written beside it.
        char header[20] {};
        std::ifstream(file, std::ios::binary).read(header, sizeof header);
        // Bytes 18 and 19 of an SQLite header are the write and read format versions; 1 stands for
        // the rollback journal and 2 for write-ahead logging.
        EXPECT_EQ(header[18], 1);
        EXPECT_EQ(header[19], 1);
    }
    exec("insert into hs values (2, 'b')");
    auto other = connect("DZoda");
    EXPECT_EQ(count(*other), 2);

    conn->restore_database("DZoda", file);
    EXPECT_EQ(count(*conn), 1);
    EXPECT_EQ(count(*other), 1); // a live session sees the restored content too

    conn->restore_database("Restored", file); // a catalogue that did not exist
    EXPECT_EQ(count(*connect("Restored")), 1);
}

TEST_P(DatabaseTest, AFailedBackupKeepsThePreviousFile)
{
    const auto dir = root() / "Backup";
    fs::create_directories(dir);
    const auto file = dir / "DZoda.kbf";
    conn->backup_database("DZoda", file);
    const auto size = fs::file_size(file);
    exec("insert into hs values (2, 'b')");

    // Unwritable folder (root writes anywhere, so also a spot the copy cannot take).
    fs::create_directories(file.string() + ".part/blocked");
    // Without write permission on the folder no new entry can be made in it. Root is not bound by
    // that, and there the non-empty directory standing at the .part name is the obstacle.
    if (geteuid() != 0) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_THROW(conn->backup_database("DZoda", file), DbError);
    // Access is given back before anything else, because the restore below and the removal of the
    // temporary folder in TearDown need it.
    fs::permissions(dir, fs::perms::owner_all);

    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), size);
    // An equal size does not prove equal content, so the old backup is also restored: it must
    // bring back one row, not the two present now.
    conn->restore_database("DZoda", file);
    EXPECT_EQ(count(*conn), 1);
}

TEST_P(DatabaseTest, RestoreRefusesAFileThatIsNotADatabase)
{
    const auto file = root() / "junk.kbf";
    std::ofstream(file) << "not a database at all, but long enough to look like a header page";
    EXPECT_EQ(expect_db_error([&] { conn->restore_database("DZoda", file); }).kind(), ErrorKind::Damaged);
    EXPECT_EQ(expect_db_error([&] { conn->restore_database("DZoda", root() / "none.kbf"); }).kind(),
        ErrorKind::NoSuchDatabase);
    EXPECT_EQ(count(*conn), 1);
}

TEST_P(DatabaseTest, CreateCopyAndDropWholeDatabases)
{
    conn->copy_database("DZoda", "DZoda2");
    auto copy = connect("DZoda2");
    // The filter on des makes the copy use its collated column in a comparison, which a plain
    // count would not test.
    EXPECT_EQ(to_text(scalar(*copy, "select des from hs where des = '\u0627\u0648\u0644'")), "\u0627\u0648\u0644");
    EXPECT_THROW(conn->copy_database("DZoda", "dzoda2"), DbError); // exists, in another case
    EXPECT_THROW(conn->create_database("DZoda2"), DbError);
    EXPECT_EQ(expect_db_error([&] { conn->copy_database("Absent", "X"); }).kind(), ErrorKind::NoSuchDatabase);

    // Our own session on the copy is closed before the database is dropped.
    copy.reset();
    conn->drop_database("DZoda2");
    EXPECT_FALSE(conn->database_exists("DZoda2"));
    // Searching from position 0 backwards matches names that begin with DZoda2, so side files such
    // as a journal count as leftovers too. On Postgres the databases are not kept in this folder.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().rfind("DZoda2", 0), std::string::npos) << entry.path();
    }

    conn->create_database("Fresh");
    auto fresh = connect("Fresh");
    EXPECT_FALSE(fresh->table_exists("hs"));
}

TEST_P(DatabaseTest, SteppingIntoAnotherDatabaseAndBackLogsInOnlyTheFirstTime)
{
    if (GetParam().kind != EngineKind::Postgres)
        GTEST_SKIP() << "logins are counted on the server";
    conn->create_database("Other");
    conn->use_database("Other");
    exec("create table ot (\"n\" int)");
    conn->use_database("DZoda");
    // The counter is read after Other and DZoda have each been visited once, so logins needed for
    // a first visit are already included and the three round trips must add 0.
    const auto before = PostgresSession::connections_made();
    for (int i = 0; i < 3; ++i) {
        conn->use_database("Other");
        EXPECT_TRUE(conn->table_exists("ot"));
        conn->use_database("DZoda");
        EXPECT_EQ(count(*conn), 1);
    }
    EXPECT_EQ(PostgresSession::connections_made() - before, 0) << "each step went back to the session it had left";

    // The session left on a database does not stand in the way of copying or dropping it.
    conn->copy_database("Other", "Other2");
    conn->drop_database("Other");
    EXPECT_FALSE(conn->database_exists("Other"));
    conn->use_database("Other2");
    EXPECT_TRUE(conn->table_exists("ot"));
}

} // namespace
} // namespace db::testing
