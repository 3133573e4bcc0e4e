/*
 * Parameterized tests that build tables through the connection, from a TableDef, by added columns
 * and keys and by a whole script, then judge the outcome by reading it back with plain SQL.
 * Refusals weigh as much as successes: a change that must fail is expected to raise a DbError, and
 * a later look at the table shows what it left behind. The tests work through the fixture's conn
 * and its helpers, and each one makes the tables it needs.
 */
#include "db_fixture.h"
#include "platform/db/schema.h"

namespace db::testing {
namespace {

class SchemaTest : public DbTest { };
DB_ENGINE_SUITE(SchemaTest);

TEST_P(SchemaTest, CreateTableWithIdentityKeyAndCollatedText)
{
    // The last flag on id makes it an identity column, which is why the inserts below can leave id
    // out.
    TableDef des { "des",
        { { "id", ColumnType::Int, 0, false, false, true }, { "k#", ColumnType::Int },
            { "des", ColumnType::VarChar, 500, true, true } },
        "PK_des", { "id" } };
    conn->create_table(des);
    // The first word is stored with a vowel mark (U+064E) after its first letter; the lookup below
    // spells it without the mark.
    exec("insert into des (\"k#\", des) values (1, '\u0633\u064E\u0644\u0627\u0645');"
         "insert into des (\"k#\", des) values (2, 'b')");
    EXPECT_EQ(to_int64(scalar("select max(id) from des")), 2);
    // Finding row 1 shows that the collated column ignores the mark when it compares.
    EXPECT_EQ(to_int64(scalar("select \"k#\" from des where des = '\u0633\u0644\u0627\u0645'")), 1);
    EXPECT_EQ(conn->column_names("des"), (std::vector<std::string> { "id", "k#", "des" }));

    TableDef tgr { "tgr",
        { { "id", ColumnType::Int, 0, false }, { "T#", ColumnType::Int, 0, false },
            { "tl", ColumnType::Int, 0, false } },
        "PK_tgr", { "id", "T#", "tl" } };
    conn->create_table(tgr);
    exec("insert into tgr values (1, 1, 1)");
    // Only a repeat of all three key values is a duplicate, and here 1, 1, 1 is already stored.
    EXPECT_EQ(expect_db_error([&] { exec("insert into tgr values (1, 1, 1)"); }).kind(), ErrorKind::Constraint);

    // In des the identity column is the whole key; here it shares the key with x, and create_table
    // has to refuse the definition.
    TableDef wrong { "w", { { "id", ColumnType::Int, 0, false, false, true }, { "x", ColumnType::Int } }, "PK_w",
        { "id", "x" } };
    EXPECT_THROW(conn->create_table(wrong), DbError);
}

TEST_P(SchemaTest, AddColumnsAddsAllOrNone)
{
    exec("create table \"Moein\" (\"M#\" int, \"K#\" int)");
    exec("insert into \"Moein\" values (1, 1)");
    // The valid column comes first and the clash with the existing "K#" second, so adding them one
    // by one without undoing would leave three columns instead of two.
    const std::vector<ColumnDef> bad = { { "active", ColumnType::TinyInt }, { "K#", ColumnType::Int } };
    EXPECT_THROW(conn->add_columns("Moein", bad), DbError);
    EXPECT_EQ(conn->column_count("Moein"), 2);

    conn->add_columns("Moein", { { "active", ColumnType::TinyInt }, { "alarmdes", ColumnType::VarChar, 150 } });
    EXPECT_EQ(conn->column_names("Moein"), (std::vector<std::string> { "M#", "K#", "active", "alarmdes" }));
    // The row inserted before the change reads null in the column added after it.
    EXPECT_TRUE(is_null(scalar("select active from \"Moein\"")));
}

TEST_P(SchemaTest, AddPrimaryKeyEnforcesItAndRefusesExistingDuplicates)
{
    exec("create table \"Kol\" (\"K#\" int, kname varchar(50))");
    exec("insert into \"Kol\" values (1, 'a'); insert into \"Kol\" values (1, 'b')");
    // Both rows hold 1 in "K#", so the key cannot be built over them.
    const auto e = expect_db_error([&] { conn->add_primary_key("Kol", "PK_Kol", { "K#" }); });
    EXPECT_EQ(e.kind(), ErrorKind::Constraint);

    exec("delete from \"Kol\" where kname = 'b'");
    // The same call under the same key name works once the duplicate is gone, so the failed
    // attempt left no constraint behind.
    conn->add_primary_key("Kol", "PK_Kol", { "K#" });
    EXPECT_EQ(expect_db_error([&] { exec("insert into \"Kol\" values (1, 'c')"); }).kind(), ErrorKind::Constraint);
}

TEST_P(SchemaTest, ScriptOfTheTemplateDialect)
{
    // The inserts omit the identity id, and 'a;b' holds a semicolon that must not end its
    // statement. The view comes last because it selects from a table made earlier in the script.
    conn->execute_script(
        "-- activity log\n"
        "create table \"transactions\" (\n"
        "  \"id\" bigint identity not null,\n"
        "  \"sysid\" varchar(3) collate \"Arabic_CS_AI\" null,\n"
        "  \"s#\" int null,\n"
        "  constraint \"PK_transactions\" primary key (\"id\")\n"
        ");\n"
        "create table \"groups\" (\"g#\" tinyint not null, \"gname\" varchar(150) not null, \"w\" float,\n"
        "  constraint \"PK_groups\" primary key (\"g#\"));\n"
        "insert into \"transactions\" (\"sysid\", \"s#\") values ('1', 5);\n"
        "insert into \"transactions\" (\"sysid\", \"s#\") values ('a;b', 6);\n"
        "create view \"v\" as select \"s#\" from \"transactions\";\n");
    EXPECT_EQ(to_int64(scalar("select max(id) from transactions")), 2);
    EXPECT_EQ(to_text(scalar("select sysid from transactions where id = 2")), "a;b");
    EXPECT_EQ(to_int64(scalar("select count(*) from v")), 2);

    // A script that fails half way leaves nothing behind.
    EXPECT_THROW(
        conn->execute_script("create table \"x\" (\"a\" int);\ninsert into \"nowhere\" values (1);\n"), DbError);
    EXPECT_FALSE(conn->table_exists("x"));
}

} // namespace
} // namespace db::testing
