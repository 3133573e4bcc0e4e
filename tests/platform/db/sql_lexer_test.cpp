/*
 * Checks the SQL text functions on strings alone, with no connection: splitting a script, finding
 * named parameters, reading the leading keyword and recognising a select over one table. What they
 * share is that characters inside literals, quoted identifiers and comments do not count as
 * syntax. The table-driven tests print the SQL with a failed check, so the failing case can be
 * told from the others.
 */
#include "platform/db/sql_lexer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace db {
namespace {

TEST(SqlLexer, SplitsOnlyAtSemicolonsOutsideQuotesAndComments)
{
    // Of the semicolons here only three separate statements: after the insert, after the update
    // and the one alone on its line. The piece before that lone one is blank and is dropped, and
    // the last statement needs no semicolon.
    const auto parts = split_statements("insert into t values ('a;b');\n"
                                        "-- a comment; still a comment\n"
                                        "update \"x;y\" set v = 1 /* ; */;\n"
                                        " ; \n"
                                        "select 1");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], "insert into t values ('a;b')");
    // A comment stays with the statement that follows it, while the line breaks around the
    // statement are trimmed.
    EXPECT_EQ(parts[1], "-- a comment; still a comment\nupdate \"x;y\" set v = 1 /* ; */");
    EXPECT_EQ(parts[2], "select 1");
}

TEST(SqlLexer, ParametersOutsideLiteralsIdentifiersAndCasts)
{
    // Four colons are decoys: in the literal, in the quoted identifier, in the :: cast and in the
    // comment.
    const auto p = parse_parameters("select ':no', \"a:b\", x::text -- :c\n"
                                    "from bs where \"s#\" = :Sno and syear = :year or :sno = 0");
    // Slots follow the order of appearance and keep their case, so Sno and sno remain two entries.
    ASSERT_EQ(p.slots, (std::vector<std::string> { "Sno", "year", "sno" }));
    // The callback gets the slot number counted from 1, and everything outside the parameters is
    // copied unchanged.
    EXPECT_EQ(p.render([](int n) { return "?" + std::to_string(n); }),
        "select ':no', \"a:b\", x::text -- :c\nfrom bs where \"s#\" = ?1 and syear = ?2 or ?3 = 0");
    // text() puts the names back and so returns the original SQL.
    EXPECT_EQ(p.text(),
        "select ':no', \"a:b\", x::text -- :c\n"
        "from bs where \"s#\" = :Sno and syear = :year or :sno = 0");
}

TEST(SqlLexer, TheLeadingKeywordIsTheFirstWordPastCommentsAndParentheses)
{
    // A rollback counts as a possible schema change, as it can undo a create. Quoted text is never
    // taken for a keyword: an identifier gives an empty string, and a literal gives just its
    // opening quote.
    const struct {
        const char* sql;
        const char* keyword;
        bool schema;
    } cases[] = {
        { "  Select 1", "select", false },
        { "-- create table\n/* drop */ ((select 1) union (select 2))", "select", false },
        { "ALTER table bs add x int", "alter", true },
        { "create index i on bs (k)", "create", true },
        { "rollback to \"script\"", "rollback", true },
        { "\"bs\"", "", false },
        { "'create'", "'", false },
        { "-- only a comment", "", false },
        { "", "", false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leading_keyword(c.sql), c.keyword) << c.sql;
        EXPECT_EQ(may_change_schema(c.sql), c.schema) << c.sql;
    }
}

TEST(SqlLexer, RecognisesSelectsOfOneTable)
{
    struct Case {
        const char* sql;
        const char* table; // nullptr: not editable
    };
    // A second table in a where subquery does no harm, but a comma list, join, distinct, group by,
    // union or derived table rules the select out. The table name comes back without its quotes or
    // alias and in its own case.
    const Case cases[] = {
        { "select * from company", "company" },
        { "select cname, \"c#\" from \"Company\" c where cname = ?1 order by 1", "Company" },
        { "select * from bs as b where \"s#\" in (select \"s#\" from hs)", "bs" },
        { "select * from bs, hs", nullptr },
        { "select * from bs join hs on bs.\"s#\" = hs.\"s#\"", nullptr },
        { "select * from bs b left join hs h on b.x = h.x", nullptr },
        { "select distinct cname from company", nullptr },
        { "select k, count(*) from bs group by k", nullptr },
        { "select a from t union select a from u", nullptr },
        { "select * from (select * from t)", nullptr },
        { "select 1", nullptr },
        { "update t set a = 1", nullptr },
    };
    for (const auto& c : cases) {
        const auto shape = single_table_select(c.sql);
        // A refused statement has no shape to read, so the loop moves on before the dereferences
        // below.
        if (!c.table) {
            EXPECT_FALSE(shape) << c.sql;
            continue;
        }
        ASSERT_TRUE(shape) << c.sql;
        EXPECT_EQ(shape->table, c.table) << c.sql;
        // The offset counts from the start of the original SQL: 9 for "select * from company".
        EXPECT_EQ(std::string(c.sql).substr(shape->from_offset, 4), "from") << c.sql;
    }
}

TEST(SqlLexer, TellsTheColumnsASelectNamesFromItsExpressions)
{
    struct Case {
        const char* sql;
        std::vector<std::string> named;
        bool star;
    };
    // Only bare column references are named, without their qualifier: b."k#" gives k#. Literals,
    // calls, sums and even a renamed column (des as d) are left out, and * or b.* sets star
    // instead of adding names.
    const Case cases[] = {
        { "select \"s#\", des, b.\"k#\" from bs b", { "s#", "des", "k#" }, false },
        { "select 1 from hs where \"s#\" = ?1", {}, false },
        { "select null, 'x', \"k#\" + 1, coalesce(des, ''), des as d from bs", {}, false },
        { "select *, b.* from bs b", {}, true },
        { "select upper(des), \"rno\" from bs", { "rno" }, false },
    };
    for (const auto& c : cases) {
        const auto shape = single_table_select(c.sql);
        ASSERT_TRUE(shape) << c.sql;
        EXPECT_EQ(shape->named_columns, c.named) << c.sql;
        EXPECT_EQ(shape->star, c.star) << c.sql;
    }
}

} // namespace
} // namespace db
