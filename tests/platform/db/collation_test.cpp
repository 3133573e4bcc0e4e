/*
 * Holds text comparison to one hand-written table on two sides: a database column declared with
 * Arabic_CS_AI, and ArabicCollator, which needs no database. The parameterised tests run once per
 * engine of the fixture, in its DZoda catalogue, while the digit-order test opens no connection.
 */
#include "db_fixture.h"
#include "platform/db/arabic_collator.h"

namespace db::testing {
namespace {

class CollationTest : public DbTest { };
DB_ENGINE_SUITE(CollationTest);

TEST_P(CollationTest, LettersAndCaseCountDiacriticsDoNot)
{
    exec("create table w (\"t\" varchar(50) collate \"Arabic_CS_AI\")");
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        { "a", "A", false },
        { "abc", "abc", true },
        { "\u064A", "\u06CC", false }, // Arabic and Persian yeh
        { "\u0643", "\u06A9", false }, // Arabic and Persian kaf
        { "\u0639\u0644\u0645", "\u0639\u0650\u0644\u0652\u0645", true }, // kasra, sukun
        { "\u0645\u062D\u0645\u062F", "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F",
            true }, // damma, fatha, shadda
        { "\u06A9\u062A\u0627\u0628", "\u06A9\u062A\u0627\u0628\u064B", true }, // tanwin
        { "\u0633\u0644\u0627\u0645", "\u0633\u0644\u0627\u0645 ", false },
    };
    // Each pair is judged twice: the row holding a is looked up by b, which must count 1 or 0, and
    // compare must agree. Rows of earlier pairs are deleted first, since one of them could match b
    // and spoil the count.
    for (const auto& c : cases) {
        exec("delete from w");
        Query ins(*conn);
        ins.sql().add("insert into w values (:t)");
        ins.param("t") = std::string(c.a);
        ins.exec_sql();
        Query q(*conn);
        q.sql().add("select count(*) from w where \"t\" = :t");
        q.param("t") = std::string(c.b);
        q.open();
        EXPECT_EQ(q.field(0).as_integer(), c.equal ? 1 : 0) << c.a << " / " << c.b;
        EXPECT_EQ(ArabicCollator().compare(c.a, c.b) == 0, c.equal) << c.a << " / " << c.b;
    }
}

TEST(ArabicCollatorTest, DigitsOrderAsTheirTextAndBeforeLetters)
{
    const ArabicCollator collator;
    // Digits are not weighed as numbers: "10" comes before "9" because 1 sorts before 9. A prefix
    // comes before the text that extends it, as "9" before "99".
    const char* ascending[] = { "", "0", "05", "1", "10", "9", "99", "9a", "a", "\u0627" };
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(collator.compare(ascending[i], ascending[i + 1]), 0) << ascending[i] << " / " << ascending[i + 1];
        EXPECT_GT(collator.compare(ascending[i + 1], ascending[i]), 0) << ascending[i + 1] << " / " << ascending[i];
    }
    EXPECT_EQ(collator.compare("1402", "1402"), 0);
}

TEST_P(CollationTest, LikeIsCaseSensitive)
{
    EXPECT_EQ(to_int64(scalar("select 'Abc' like 'a%'")), 0);
    EXPECT_EQ(to_int64(scalar("select 'abc' like 'a%'")), 1);
}

} // namespace
} // namespace db::testing
