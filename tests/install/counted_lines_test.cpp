#include "program_fixture.h"

#include "install/counted_lines.h"
#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class CountedLines : public test_support::ProgramTest {
protected:
    CountedLines() : connection("counted", data_folder()), other("other", data_folder()) {}
    void open(install::Template kind) {
        install(kind);
        connection.set_connection_string(test_support::catalogue_connection_string("DZoda"));
        other.set_connection_string(test_support::catalogue_connection_string("DZoda"));
    }
    void run(db::Connection& c, const std::string& sql) {
        db::Query query(c);
        query.sql().add(sql);
        query.exec_sql();
    }
    void run(const std::string& sql) { run(connection, sql); }
    // "s#:counted" of every line, in number and row order.
    std::string lines() {
        db::Query query(connection);
        query.sql().add("select \"s#\", \"counted\" from \"bs\" order by \"syear\", \"s#\", \"rno\"");
        query.open();
        std::string out;
        for (; !query.eof(); query.next())
            out += (out.empty() ? "" : " ") + query.field(0).as_string() + ":" + query.field(1).as_string();
        return out;
    }
    std::int64_t miscounted() {
        db::Query query(connection);
        query.sql().add(test_support::miscounted_lines_sql());
        query.open();
        return query.field(0).as_integer();
    }
    static std::string header(int number, const std::string& flag, const std::string& year = "05") {
        return "insert into \"hs\" (\"s#\", \"sdate\", \"syear\", \"ufix\", \"tem\", \"fix\") values (" + std::to_string(number)
            + ", '05/01/10', '" + year + "', " + flag + ", '', '')";
    }
    static std::string line(int number, int row, const std::string& year = "05") {
        return "insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\", \"rno\") values (" + std::to_string(number)
            + ", 1, 1, 100, 0, '" + year + "', " + std::to_string(row) + ")";
    }

    db::Connection connection;
    db::Connection other;
};

// Each step is a write of the program somewhere (typing under a working key, the save that
// gives the number, marking and clearing the incomplete flag, renumbering, a header moved to
// another year, a voucher deleted); after each, every line's state is its header's.
TEST_F(CountedLines, EveryWriteOfALineOrItsHeaderLeavesTheLinesState)
{
    open(install::Template::Current);
    const std::string yes = "'\u0628\u0644\u064a'";
    struct Step {
        std::vector<std::string> sql;
        const char* lines;
    };
    const Step steps[] = {
        { { line(1000007, 1), line(1000007, 2) }, "1000007:0 1000007:0" },   // typed under the working key
        { { header(7, "''"), "update \"bs\" set \"s#\" = 7 where \"s#\" = 1000007" }, "7:1 7:1" },
        { { line(7, 3) }, "7:1 7:1 7:1" },
        { { "update \"hs\" set \"ufix\" = " + yes + " where \"s#\" = 7" }, "7:0 7:0 7:0" },
        { { "update \"hs\" set \"ufix\" = null where \"s#\" = 7" }, "7:1 7:1 7:1" },
        // A flag of nothing but a diacritic reads empty under the collation, as the reports read it.
        { { "update \"hs\" set \"ufix\" = '\u064b' where \"s#\" = 7" }, "7:1 7:1 7:1" },
        { { header(8, yes), line(8, 1) }, "7:1 7:1 7:1 8:0" },
        // Renumbered: the header first, then its lines; and the other way round.
        { { "update \"hs\" set \"s#\" = 9 where \"s#\" = 7" }, "7:0 7:0 7:0 8:0" },
        { { "update \"bs\" set \"s#\" = 9 where \"s#\" = 7" }, "8:0 9:1 9:1 9:1" },
        { { "update \"bs\" set \"s#\" = 10 where \"s#\" = 8", "update \"hs\" set \"s#\" = 10, \"ufix\" = '' where \"s#\" = 8" },
          "9:1 9:1 9:1 10:1" },
        { { "update \"hs\" set \"syear\" = '06' where \"s#\" = 10" }, "9:1 9:1 9:1 10:0" },
        { { "delete from \"hs\" where \"s#\" = 9" }, "9:0 9:0 9:0 10:0" },
    };
    for (const auto& step : steps) {
        for (const auto& sql : step.sql)
            run(sql);
        EXPECT_EQ(lines(), step.lines) << step.sql.front();
        EXPECT_EQ(miscounted(), 0) << step.sql.front();
    }
}

// A book an older version wrote has neither the column nor its triggers: the first start
// adds both and fills the column, and a second start finds nothing to do.
TEST_F(CountedLines, AnOlderBookIsFilledOnceAndKeptFromThenOn)
{
    open(install::Template::Old);
    ASSERT_FALSE(connection.column_exists("bs", "counted"));
    run("delete from \"bs\"");
    run("delete from \"hs\"");
    for (const auto& sql : { header(1, "''"), header(2, "'\u0628\u0644\u064a'"), header(3, "null"), line(1, 1), line(1, 2),
                             line(2, 1), line(3, 1), line(1000004, 1), line(1, 1, "04") })
        run(sql);
    install::keep_lines_counted(connection);
    EXPECT_EQ(lines(), "1:0 1:1 1:1 2:0 3:1 1000004:0");
    install::keep_lines_counted(connection);
    run(line(2, 2));
    run("update \"hs\" set \"ufix\" = '' where \"s#\" = 2");
    EXPECT_EQ(lines(), "1:0 1:1 1:1 2:1 2:1 3:1 1000004:0");
    EXPECT_EQ(miscounted(), 0);
}

// Two workstations on one voucher: one marks it incomplete while the other adds a line to
// it; and one saves a header while the other's line already waits under its number. Each
// time the second writer's trigger must see what the first committed, or the line keeps a
// state its header no longer has.
TEST_F(CountedLines, TwoWorkstationsWritingOneVoucherAtOnceLeaveItsState)
{
    open(install::Template::Current);
    run(header(5, "''"));
    run(line(5, 1));
    const auto while_held = [&](const std::string& first, const std::string& second) {
        db::Transaction held(connection);
        run(first);
        std::thread waiting([&] { run(other, second); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.commit();
        waiting.join();
    };
    while_held("update \"hs\" set \"ufix\" = '\u0628\u0644\u064a' where \"s#\" = 5", line(5, 2));
    EXPECT_EQ(lines(), "5:0 5:0");
    while_held(line(6, 1), header(6, "''"));
    EXPECT_EQ(lines(), "5:0 5:0 6:1");
    EXPECT_EQ(miscounted(), 0);
}

}  // namespace
