/*
 * Exercises the reading side of Query on a small table of three rows: binding parameters, running
 * a batch, looking up fields, moving the cursor, and refreshing, filtering and sorting what was
 * fetched. A query collects its text line by line, takes its parameter values, and then either
 * opens to show rows or executes and returns a count. Changing the text of an open query closes
 * it.
 */
#include "db_fixture.h"

namespace db::testing {
namespace {

class QueryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        exec("create table bs (\"s#\" int, syear varchar(2), des varchar(300) collate \"Arabic_CS_AI\", bed bigint)");
        // Two rows fall in '02' and one in '03', with bed at ten times s#; the sums and counts in
        // the tests rest on this.
        exec("insert into bs values (1, '02', 'one', 10);"
             "insert into bs values (2, '02', 'two', 20);"
             "insert into bs values (3, '03', 'three', 30)");
    }
};
DB_ENGINE_SUITE(QueryTest);

TEST_P(QueryTest, ParametersByNameCarryPersianTextAndLargeAmounts)
{
    const std::string persian = "\u0633\u0646\u062F \u0627\u0641\u062A\u062A\u0627\u062D\u06CC\u0647";
    const std::int64_t amount = (std::int64_t { 1 } << 53) + 1; // not representable as a double
    Query ins(*conn);
    ins.sql().add("insert into bs (\"s#\", syear, des, bed)");
    ins.sql().add("values (:sno, :SYEAR, :des, :bed)");
    // Names keep the spelling and order they have in the text, while the lookups below ignore
    // case: \"syear\" sets :SYEAR.
    EXPECT_EQ(ins.param_names(), (std::vector<std::string> { "sno", "SYEAR", "des", "bed" }));
    ins.param("SNO") = std::int64_t { 9 };
    ins.param("syear") = std::string("02");
    ins.param("Des") = persian;
    ins.param("bed") = amount;
    EXPECT_EQ(ins.exec_sql(), 1);

    Query q(*conn);
    q.sql().add("select des, bed from bs where \"s#\" = :sno and des = :des");
    q.param("sno") = std::int64_t { 9 };
    q.param("des") = persian;
    q.open();
    ASSERT_EQ(q.record_count(), 1);
    EXPECT_EQ(q.field("des").as_string(), persian);
    // A trip through a double would give 9007199254740992 here, one less than was stored.
    EXPECT_EQ(q.field("bed").as_integer(), amount);

    // Values stay for the next open while the text is unchanged.
    q.close();
    q.open();
    EXPECT_EQ(q.record_count(), 1);

    // The name belongs to the insert's text, not to this one. An unknown parameter throws and is
    // named in the message.
    const auto e = expect_db_error([&] { q.param("syear"); });
    EXPECT_NE(e.message().find("syear"), std::string::npos);
}

TEST_P(QueryTest, BatchRunsEveryStatementAndShowsTheLastRows)
{
    Query q(*conn);
    q.sql().add("update bs set bed = bed + :d where syear = :y;");
    q.sql().add("select 'not these' as x;");
    q.sql().add("delete from bs where \"s#\" = 3;");
    q.sql().add("select \"s#\", bed from bs order by \"s#\"");
    q.param("d") = std::int64_t { 5 };
    q.param("y") = std::string("02");
    // Runs all four statements in order: the '02' rows go from 10 and 20 to 15 and 25, row 3 is
    // deleted, the first select's rows are passed over and the last select's are shown.
    q.open();
    ASSERT_EQ(q.field_names(), (std::vector<std::string> { "s#", "bed" }));
    ASSERT_EQ(q.record_count(), 2);
    EXPECT_EQ(q.field("BED").as_integer(), 15);
    EXPECT_EQ(to_int64(q.value_at(1, 1)), 25);

    Query none(*conn);
    none.sql().add("update bs set bed = 0 where syear = '03'");
    // Opening needs a statement that returns rows. The same query can still be run with exec_sql()
    // after this failure.
    EXPECT_THROW(none.open(), DbError);
    EXPECT_EQ(none.exec_sql(), 0); // the row of 03 is gone
}

TEST_P(QueryTest, FieldsByNameIgnoreCaseAndByPosition)
{
    Query q(*conn);
    q.sql().add("select \"s#\" as SNo, des as \"Des\", null as missing from bs where \"s#\" = 2");
    q.open();
    EXPECT_EQ(q.field("sno").as_integer(), 2);
    EXPECT_EQ(q.field("DES").as_string(), "two");
    // Compares addresses: position and name lead to the same field object.
    EXPECT_EQ(&q.field(1), &q.field("des"));
    EXPECT_TRUE(q.field("Missing").is_null());
    // A null reads as an empty string or as 0, so only is_null() tells it apart from a real empty
    // or zero value.
    EXPECT_EQ(q.field("missing").as_string(), "");
    EXPECT_EQ(q.field("missing").as_integer(), 0);
    // find_field() answers an unknown name with a null pointer, where field() throws.
    EXPECT_EQ(q.find_field("absent"), nullptr);
    EXPECT_EQ(expect_db_error([&] { q.field("absent"); }).kind(), ErrorKind::NoSuchColumn);
    EXPECT_EQ(expect_db_error([&] { q.field("des").as_integer(); }).kind(), ErrorKind::Conversion);
}

TEST_P(QueryTest, CursorFollowsEofAndBof)
{
    Query q(*conn);
    q.sql().add("select \"s#\" from bs order by \"s#\"");
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    std::vector<std::int64_t> seen;
    // eof() turns true when next() is tried on the last row, not on arriving there, so the loop
    // still visits row 3.
    for (; !q.eof(); q.next()) {
        seen.push_back(q.field(0).as_integer());
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t> { 1, 2, 3 }));
    EXPECT_EQ(q.recno(), 2); // stays on the last row
    EXPECT_EQ(q.field(0).as_integer(), 3);

    q.prior();
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).as_integer(), 2);
    // The first step goes from row 2 to row 1; the second finds no earlier row, stays there and
    // sets bof.
    q.prior();
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.field(0).as_integer(), 1);
    q.last();
    // last() sets eof at once, unlike reaching the last row with next().
    EXPECT_TRUE(q.eof());
    q.move_to(1);
    EXPECT_FALSE(q.eof() || q.bof());

    Query empty(*conn);
    empty.sql().add("select * from bs where 1 = 0");
    empty.open();
    EXPECT_TRUE(empty.eof() && empty.bof() && empty.is_empty());
    EXPECT_EQ(empty.record_count(), 0);
    // Without rows there is no position, yet the columns are known and their fields read as null.
    EXPECT_EQ(empty.recno(), -1);
    EXPECT_TRUE(empty.field("des").is_null());
}

TEST_P(QueryTest, ChangingTheTextClosesTheQuery)
{
    Query q(*conn);
    q.sql().add("select * from bs");
    std::vector<DatasetEvent> events;
    q.subscribe([&](DatasetEvent e) { events.push_back(e); });
    q.open();
    ASSERT_TRUE(q.active());
    // The fetched rows no longer answer the new text, so the query closes itself and tells its
    // observers; the next open runs both lines as one statement.
    q.sql().add("where \"s#\" = 1");
    EXPECT_FALSE(q.active());
    EXPECT_EQ(events.back(), DatasetEvent::Closed);
    q.open();
    EXPECT_EQ(q.record_count(), 1);
}

TEST_P(QueryTest, RefreshShowsOtherWritesAndKeepsThePosition)
{
    Query q(*conn);
    q.sql().add("select \"s#\", bed from bs order by \"s#\"");
    q.open();
    q.last();
    // Written outside q, which sees it only after the refresh.
    exec("update bs set bed = 99 where \"s#\" = 3");
    q.refresh();
    EXPECT_EQ(q.recno(), 2);
    EXPECT_EQ(q.field("bed").as_integer(), 99);
}

TEST_P(QueryTest, FilterSortAndRecordsetWorkOnTheFetchedRows)
{
    // Both rows get bed 5, so the second sort key has to decide between them.
    exec("insert into bs values (4, '03', '\u06A9\u062A\u0627\u0628', 5);"
         "insert into bs values (5, '03', '\u0622\u0628', 5)");
    Query q(*conn);
    q.sql().add("select \"s#\", syear, des, bed from bs");
    q.open();
    int scrolled = 0;
    q.on_after_scroll = [&](Query&) { ++scrolled; };
    q.set_filter([](const std::vector<Value>& row) { return to_text(row[1]) == "03"; });
    // True sorts ascending and false descending. The filter leaves rows 3, 4 and 5 with bed 30, 5
    // and 5, so 4 and 5 come first, ordered by des, and 3 comes last.
    q.sort_by({ { "bed", true }, { "des", false } });
    EXPECT_GT(scrolled, 0);
    const auto r = q.recordset();
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(to_int64(r.rows[0][0]), 4); // kaf sorts after alef-madda, descending puts it first
    EXPECT_EQ(to_int64(r.rows[1][0]), 5);
    EXPECT_EQ(to_int64(r.rows[2][0]), 3);
    EXPECT_EQ(q.field("s#").as_integer(), 4);

    q.clear_filter();
    // The rows hidden by the filter were kept: three seeded and two added are back without another
    // open.
    EXPECT_EQ(q.record_count(), 5);
    EXPECT_EQ(q.recordset().columns, (std::vector<std::string> { "s#", "syear", "des", "bed" }));
}

} // namespace
} // namespace db::testing
