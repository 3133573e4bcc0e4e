/*
 * Exercises editing through a Query: starting a change, assigning fields, then posting, cancelling
 * or moving away. The fixture seeds two company rows and one person, and the tests compare what
 * the query shows with what a separate select finds in the table, because the two can differ after
 * a failure or a write by another session. A second connection plays that other session. The later
 * tests cover what observers are told and what becomes of rows shared with a reader while the
 * query goes on changing.
 */
#include "db_fixture.h"

namespace db::testing {
namespace {

class QueryEditTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the script below would still run.
        if (IsSkipped()) {
            return;
        }
        // The tests count on this seed: alpha gets identity 1 and beta 2, kind is left to its
        // default, and p1 matches alpha alone, which gives the join test its single row.
        conn->execute_script("create table \"company\" (\n"
                             "  \"id\" int identity not null,\n"
                             "  \"cname\" varchar(50) collate \"Arabic_CS_AI\" not null,\n"
                             "  \"city\" varchar(20) collate \"Arabic_CS_AI\" null,\n"
                             "  \"kind\" int default 7,\n"
                             "  constraint \"PK_company\" primary key (\"id\")\n"
                             ");\n"
                             "create table \"persons\" (\"pname\" varchar(150) not null, \"cname\" varchar(50) null);\n"
                             "insert into \"company\" (\"cname\", \"city\") values ('alpha', 'Tehran');\n"
                             "insert into \"company\" (\"cname\", \"city\") values ('beta', 'Tabriz');\n"
                             "insert into \"persons\" values ('p1', 'alpha');\n");
    }

    // Reads through a Query of its own, so the result comes from the table and not from rows the
    // query under test still holds.
    std::vector<std::vector<Value>> table_rows(const std::string& sql)
    {
        Query q(*conn);
        q.sql().add(sql);
        q.open();
        return q.recordset().rows;
    }
};
DB_ENGINE_SUITE(QueryEditTest);

using Rows = std::vector<std::vector<Value>>;

TEST_P(QueryEditTest, PostWritesOnlyTheChangedColumnsOfTheRow)
{
    Query q(*conn);
    // The primary key id is left out of the select, yet the post below must still find its row.
    q.sql().add("select cname as CNAME, city, upper(cname) as shout from company order by 1");
    q.open();
    q.next(); // beta
    auto other = connect("DZoda");
    // The open query still holds Tabriz for beta. A post that wrote the whole row back would put
    // Tabriz over Shiraz; writing cname alone keeps the other session's change.
    exec(*other, "update company set city = 'Shiraz' where cname = 'beta'");

    q.edit();
    EXPECT_EQ(q.state(), DatasetState::Edit);
    q.field("cname") = std::string("gamma");
    // Assigning to a computed column is accepted while editing; the post has to leave it out of
    // what it writes, since company has no such column.
    q.field("shout") = std::string("not a column of the table");
    q.post();
    EXPECT_EQ(q.state(), DatasetState::Browse);
    EXPECT_EQ(table_rows("select cname, city from company order by id"),
        (Rows { { std::string("alpha"), std::string("Tehran") }, { std::string("gamma"), std::string("Shiraz") } }));
    EXPECT_EQ(q.field("city").as_string(), "Shiraz"); // read back from the table
}

// Another workstation deleted the row since it was read: the user is told in Persian, and
// the row stays as it was shown.
TEST_P(QueryEditTest, ARowGoneSinceItWasReadIsReportedInPersian)
{
    Query q(*conn);
    q.sql().add("select id, cname from company order by id");
    q.open();
    auto other = connect("DZoda");
    exec(*other, "delete from company");

    const std::string gone = "\u0627\u064A\u0646 \u0631\u062F\u064A\u0641 \u067E\u064A\u062F\u0627 \u0646\u0634\u062F";
    q.edit();
    q.field("cname") = std::string("gamma");
    const auto updating = expect_db_error([&] { q.post(); });
    EXPECT_TRUE(updating.message().starts_with(gone)) << updating.message();
    // The refused post left the edit open. Without this cancel, next() would try to post the same
    // change again and throw.
    q.cancel();
    q.next();
    const auto deleting = expect_db_error([&] { q.delete_record(); });
    EXPECT_TRUE(deleting.message().starts_with(gone)) << deleting.message();
    EXPECT_EQ(q.field("cname").as_string(), "beta");
}

TEST_P(QueryEditTest, InsertReadsBackIdentityAndDefaults)
{
    Query q(*conn);
    q.sql().add("select * from company");
    q.open();
    // Runs while append() sets up the new row, so the preset is there before the caller assigns
    // anything.
    q.on_new_record = [](Query& self) { self.field("city") = std::string("Qom"); };
    q.append();
    EXPECT_EQ(q.state(), DatasetState::Insert);
    // The unposted row already counts: two seeded rows plus this one.
    EXPECT_EQ(q.record_count(), 3);
    EXPECT_EQ(q.field("city").as_string(), "Qom");
    q.field("cname") = std::string("\u0634\u0631\u06A9\u062A");
    q.post();
    // Neither id nor kind was assigned. The identity follows the seeded 1 and 2, and 7 is the
    // column default; both reach the fields without a reopen.
    EXPECT_EQ(q.field("id").as_integer(), 3);
    EXPECT_EQ(q.field("kind").as_integer(), 7);
    EXPECT_EQ(
        table_rows("select id, city from company where id = 3"), (Rows { { std::int64_t { 3 }, std::string("Qom") } }));

    // The new row can be edited and deleted at once, by its identity.
    q.edit();
    q.field("city") = std::string("Yazd");
    q.post();
    EXPECT_EQ(to_text(scalar("select city from company where id = 3")), "Yazd");
    q.delete_record();
    EXPECT_EQ(q.record_count(), 2);
    EXPECT_EQ(to_int64(scalar("select count(*) from company")), 2);
}

TEST_P(QueryEditTest, LeavingARowPostsItWhenChangedAndDropsItWhenNot)
{
    Query q(*conn);
    q.sql().add("select * from company order by id");
    q.open();
    q.on_new_record = [](Query& self) { self.field("city") = std::string("preset"); };
    q.insert(); // before alpha; presets alone leave it unchanged
    EXPECT_EQ(q.recno(), 0);
    // The row holds presets only, so leaving it discards it and the count falls from 3 to 2.
    // Posting it would fail, as cname is still null and the column forbids that.
    q.next();
    EXPECT_EQ(q.state(), DatasetState::Browse);
    EXPECT_EQ(q.record_count(), 2);
    EXPECT_EQ(to_int64(scalar("select count(*) from company")), 2);

    // Puts the cursor on alpha, wherever dropping the new row left it.
    q.first();
    q.edit();
    q.field("city") = std::string("Karaj");
    q.next(); // moving on posts the change
    EXPECT_EQ(q.field("cname").as_string(), "beta");
    EXPECT_EQ(to_text(scalar("select city from company where cname = 'alpha'")), "Karaj");
}

TEST_P(QueryEditTest, AFailedPostKeepsTheEditStateAndTheValuesShown)
{
    Query q(*conn);
    q.sql().add("select * from company order by id");
    q.open();
    std::vector<std::string> hooks;
    q.on_after_post = [&](Query&) { hooks.push_back("after_post"); };
    q.on_after_cancel = [&](Query&) { hooks.push_back("after_cancel"); };
    q.append();
    q.field("city") = std::string("Rasht"); // cname is required
    const auto e = expect_db_error([&] { q.post(); });
    EXPECT_EQ(e.kind(), ErrorKind::Constraint);
    // A failed post changes neither the state nor the typed values, so the user can correct the
    // row and post again.
    EXPECT_EQ(q.state(), DatasetState::Insert);
    EXPECT_EQ(q.field("city").as_string(), "Rasht");
    EXPECT_THROW(q.next(), DbError); // leaving tries the post again
    // The new row sits at index 2, after the two seeded ones, and the failed move leaves the
    // cursor on it.
    EXPECT_EQ(q.recno(), 2);
    q.cancel();
    EXPECT_EQ(q.record_count(), 2);
    // Two posts failed before the cancel, and neither of them ran on_after_post.
    EXPECT_EQ(hooks, (std::vector<std::string> { "after_cancel" }));

    // An exception from this hook stops the post before anything is written: the edit stays open
    // and the table keeps Tabriz.
    q.on_before_post = [](Query&) { throw std::runtime_error("refused"); };
    q.edit();
    q.field("city") = std::string("Arak");
    EXPECT_THROW(q.post(), std::runtime_error);
    EXPECT_EQ(q.state(), DatasetState::Edit);
    q.cancel();
    // Dropping the appended row left the cursor on beta, so that is the row edited here, and
    // cancel brings its old city back.
    EXPECT_EQ(q.field("city").as_string(), "Tabriz");
    EXPECT_EQ(to_text(scalar("select city from company where cname = 'beta'")), "Tabriz");
}

TEST_P(QueryEditTest, FieldsAreWrittenOnlyWhileEditing)
{
    Query q(*conn);
    q.sql().add("select * from company");
    q.open();
    // The query is open and stands on a row, so it is the Browse state that makes the assignment
    // fail.
    EXPECT_EQ(expect_db_error([&] { q.field("city") = std::string("x"); }).kind(), ErrorKind::NotInEditMode);
}

TEST_P(QueryEditTest, AJoinIsReadOnly)
{
    Query q(*conn);
    q.sql().add("select c.cname, p.pname from company c join persons p on p.cname = c.cname");
    q.open();
    // Makes sure there is a row to edit and delete, so that the refusals below come from the join
    // and not from an empty result.
    ASSERT_EQ(q.record_count(), 1);
    const auto e = expect_db_error([&] { q.edit(); });
    EXPECT_NE(e.message().find("read-only"), std::string::npos) << e.message();
    EXPECT_THROW(q.append(), DbError);
    EXPECT_THROW(q.delete_record(), DbError);
    EXPECT_EQ(q.state(), DatasetState::Browse);
}

TEST_P(QueryEditTest, ObserversFollowEveryChange)
{
    Query q(*conn);
    q.sql().add("select * from persons");
    std::vector<DatasetEvent> events;
    const int id = q.subscribe([&](DatasetEvent e) { events.push_back(e); });
    q.open();
    EXPECT_EQ(events.front(), DatasetEvent::Opened);
    // Only the first event of the open is pinned down; the list is emptied so that the exact
    // comparison starts with the edit.
    events.clear();
    q.edit();
    q.field("pname") = std::string("p2");
    q.post();
    // Entering the edit gives a StateChanged and the assignment a FieldChanged. The post then
    // reports the return to Browse before it reports the changed rows.
    const std::vector<DatasetEvent> expected = { DatasetEvent::StateChanged, DatasetEvent::FieldChanged,
        DatasetEvent::StateChanged, DatasetEvent::RowsChanged };
    EXPECT_EQ(events, expected);
    q.unsubscribe(id);
    q.close();
    // Closing after unsubscribe adds nothing to the list.
    EXPECT_EQ(events.size(), expected.size());
}

// Rows handed out whole (to a report) must stay as they were, whatever the query does next;
// the query itself must show each change.
TEST_P(QueryEditTest, SharedRowsStayAsTheyWereWhileTheQueryChanges)
{
    const Rows fetched { { std::string("alpha"), std::string("Tehran") }, { std::string("beta"), std::string("Tabriz") } };
    // One way for the query to change after its rows were handed out, with the rows it must show
    // afterwards.
    struct Step {
        const char* what;
        std::function<void(Query&)> change;   // after the rows were handed out
        Rows shown;                           // the query's rows afterwards
        bool editing_before = false;          // the copy is taken in the middle of an edit
    };
    // The edits and the delete act on alpha, the row under the cursor right after the open.
    const std::vector<Step> steps {
        { "an edit posted",
          [](Query& q) { q.edit(); q.field("city") = std::string("Qom"); q.post(); },
          { { std::string("alpha"), std::string("Qom") }, fetched[1] } },
        { "an edit typed, not yet posted",
          [](Query& q) { q.edit(); q.field("city") = std::string("Qom"); },
          { { std::string("alpha"), std::string("Qom") }, fetched[1] } },
        { "an edit begun before the copy, cancelled after it",
          [](Query& q) { q.field("city") = std::string("Qom"); q.cancel(); },
          fetched, true },
        { "a row appended and posted",
          [](Query& q) { q.append(); q.field("cname") = std::string("gamma"); q.post(); },
          { fetched[0], fetched[1], { std::string("gamma"), Value() } } },
        { "a row deleted",
          [](Query& q) { q.delete_record(); },
          { fetched[1] } },
        { "the rows fetched again",
          [&](Query& q) { exec("update company set city = 'Yazd' where cname = 'beta'"); q.refresh(); },
          { fetched[0], { std::string("beta"), std::string("Yazd") } } },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Earlier steps wrote to the table, so each step puts the same two rows back before it
        // opens its own query.
        exec("delete from company; insert into company (cname, city) values ('alpha', 'Tehran');"
             "insert into company (cname, city) values ('beta', 'Tabriz')");
        Query q(*conn);
        q.sql().add("select cname, city from company order by cname");
        q.open();
        if (step.editing_before)
            q.edit();
        // Taken after the optional edit(): in that step the row is already being edited when it is
        // shared, and the later assignment must still not reach the held copy.
        const auto held = q.shared_recordset();
        step.change(q);
        EXPECT_EQ(held->rows, fetched);
        EXPECT_EQ(q.recordset().rows, step.shown);
    }
}

TEST_P(QueryEditTest, SharedRowsAreTheVisibleOnesInViewOrder)
{
    Query q(*conn);
    q.sql().add("select cname, city from company order by cname");
    q.open();
    EXPECT_EQ(q.shared_recordset(), q.shared_recordset()); // the fetched rows, not a copy each time
    // False sorts descending, so beta comes before alpha.
    q.sort_by({ { "cname", false } });
    EXPECT_EQ(q.shared_recordset()->rows, (Rows { { std::string("beta"), std::string("Tabriz") },
                                             { std::string("alpha"), std::string("Tehran") } }));
    q.sort_by({});
    // The predicate gets the values in select order, so row[1] is the city.
    q.set_filter([](const std::vector<Value>& row) { return to_text(row[1]) == "Tehran"; });
    const auto filtered = q.shared_recordset();
    EXPECT_EQ(filtered->columns, (std::vector<std::string> { "cname", "city" }));
    EXPECT_EQ(filtered->rows, (Rows { { std::string("alpha"), std::string("Tehran") } }));
    q.clear_filter();
    q.first();
    q.insert(); // a new row before the first: no longer the fetched order
    // The unposted row is part of the shared rows, two fetched plus one new, and stands first with
    // both values null.
    EXPECT_EQ(q.shared_recordset()->rows.size(), 3u);
    EXPECT_EQ(q.shared_recordset()->rows.front(), (std::vector<Value> { Value(), Value() }));
    q.cancel();
    q.close();
    // A closed query still hands out a recordset to look into, one without rows.
    EXPECT_TRUE(q.shared_recordset()->rows.empty());
}

} // namespace
} // namespace db::testing
