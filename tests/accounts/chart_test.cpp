/*
 * Tests the chart queries directly against an installed database, with no form involved: which
 * accounts a voucher line may use, why an account or group may not be deleted, and which code is
 * proposed for a new one. SetUp installs and starts the program, then adds detail accounts and
 * group links to the template chart. Tests add further rows through exec, and since later
 * expectations depend on rows inserted or deleted earlier, the statements inside a test cannot be
 * reordered freely.
 */
#include "accounts/Chart.h"

#include "program_fixture.h"

#include "platform/db/query.h"
#include "session/Horuf_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// These texts are compared character for character. Some are spelled with the Persian yeh and
// others with the Arabic one, so retyping or normalizing them would break the comparison.
const std::string kGroupUsed = ".این گروه در اسناد بکار رفته است و شما مجاز به حذف آن نمی باشید";
const std::string kKolUsed = "اين کل در اسناد بکار رفته و شما مجاز به حذف آن نمي باشيد";
const std::string kKolHasMoein = "برای این کل معین تعریف شده است. لذا مجاز به حذف آن نمی باشید";
const std::string kMoeinUsed = "اين معين در اسناد بکار رفته و شما مجاز به حذف آن نيستيد";
const std::string kTafsilUsed = "اين تفصيل در اسناد بکار رفته و شما مجاز به حذف آن نمي باشيد";
const std::string kTgUsed = "اين تفصیل در اسناد بکار رفته و شما مجاز به حذف آن نيستيد";

// Sorting frees the expectations from the order of the query. Duplicates are kept on purpose: an
// account returned twice gives { 10, 10 } and fails the test.
std::vector<std::int64_t> codes(const std::vector<chart::Account>& accounts)
{
    std::vector<std::int64_t> out;
    for (const auto& a : accounts) out.push_back(a.code);
    std::sort(out.begin(), out.end());
    return out;
}

// The template chart and a few detail accounts with their group links.
class ChartTest : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The skip in the base SetUp returns from that function alone; without this line the
        // installation would go on in a skipped test.
        if (IsSkipped()) return;
        install();
        start();
        const std::string yes = chart::has_yes;
        for (const std::string& sql : std::vector<std::string> {
                 "update \"Moein\" set \"Have\" = '" + yes + "' where \"K#\" = 5111",
                 "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") values (7, 'x', 5111, '" + yes + "', 0, 0, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'a', '" + yes + "', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'b', '" + yes + "', 1, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (12, 'c', '', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'r', '', 2, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (30, 'l7', '', 7, 0)",
                 // groups 1 and 2 both hold 10; 1 holds the inactive 11; 3 holds 12 and is not accepted
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 10, 1), (2, 10, 1), (1, 11, 1), (3, 12, 1), (5, 20, 2)",
                 "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (5111, 1, 1), (5111, 1, 2)",
                 // 10 takes the level-2 members of group 5; 11 names group 6, which has none
                 "insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (5, 10, 1), (6, 11, 1)",
             }) {
            db::Query q(c());
            q.sql().add(sql);
            q.exec_sql();
        }
    }
    db::Connection& c() { return prog->dmHoruf.ADOConnection; }
    void exec(const std::string& sql)
    {
        db::Query q(c());
        q.sql().add(sql);
        q.exec_sql();
    }
};

}  // namespace

TEST_F(ChartTest, AllowedAccountsFollowTheGroups)
{
    // Subsidiary 7 was inserted as inactive, so it appears with `true` and drops out with `false`
    // on the next line.
    EXPECT_EQ(codes(chart::moeins_of_kol(c(), "5111", true)), (std::vector<std::int64_t> { 1, 2, 7 }));
    EXPECT_EQ(codes(chart::moeins_of_kol(c(), "5111", false)), (std::vector<std::int64_t> { 1, 2 }));
    // Listed once although two accepted groups hold it; inactive and unaccepted ones never.
    EXPECT_EQ(codes(chart::tafsils_of_moein(c(), "5111", "1")), (std::vector<std::int64_t> { 10 }));
    EXPECT_EQ(codes(chart::tafsils_of_moein(c(), "5111", "1", std::string("10"))), (std::vector<std::int64_t> { 10 }));
    // Account 11 does belong to accepted group 1 but is inactive, so asking for it by code finds
    // nothing either.
    EXPECT_TRUE(chart::tafsils_of_moein(c(), "5111", "1", std::string("11")).empty());
    EXPECT_TRUE(chart::tafsils_of_moein(c(), "5111", "2").empty());   // has flag on, no group
    // An inactive riz tafsil is still offered; a group without level-2 members offers none.
    EXPECT_EQ(codes(chart::riz_tafsils_of_tafsil(c(), "10")), (std::vector<std::int64_t> { 20 }));
    EXPECT_EQ(codes(chart::riz_tafsils_of_tafsil(c(), "10", std::string("20"))), (std::vector<std::int64_t> { 20 }));
    EXPECT_TRUE(chart::riz_tafsils_of_tafsil(c(), "11").empty());
    // Empty or non-numeric codes find nothing.
    for (const std::string bad : { "", "5x", "' or 1=1 --" }) {
        EXPECT_TRUE(chart::moeins_of_kol(c(), bad, true).empty()) << bad;
        EXPECT_TRUE(chart::tafsils_of_moein(c(), bad, "1").empty()) << bad;
        EXPECT_TRUE(chart::riz_tafsils_of_tafsil(c(), bad).empty()) << bad;
    }
    // Account 30 is stored at level 7, and the same code at level 6 is refused: a code counts
    // together with its level.
    EXPECT_TRUE(chart::tafsil_allowed_at_level(c(), "30", 7));
    EXPECT_FALSE(chart::tafsil_allowed_at_level(c(), "30", 6));
}

TEST_F(ChartTest, UseChecksRefuseInTheirOrder)
{
    // This one voucher line feeds several cases below: it uses general account 1111, its
    // subsidiary 1, and detail account 30 at level 7.
    exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#7\", \"syear\") values (3, 1111, 1, 0, 30, '01')");
    exec("insert into \"tg\" (\"id\", \"tgname\") values (9, 'g'), (1, 'h')");
    struct Case {
        std::optional<std::string> got;
        std::optional<std::string> expected;
    };
    // The refusals are computed while this list is being built, so the rows above must already be
    // in place.
    const std::vector<Case> cases = {
        { chart::group_use_refusal(c(), 1), kGroupUsed },
        { chart::group_use_refusal(c(), 200), std::nullopt },
        { chart::kol_use_refusal(c(), 1111), kKolUsed },          // used in another year
        { chart::kol_use_refusal(c(), 3111), kKolHasMoein },      // no voucher rows, but subsidiaries
        { chart::moein_use_refusal(c(), 1111, 1), kMoeinUsed },
        { chart::moein_use_refusal(c(), 5111, 2), std::nullopt },
        { chart::tafsil_use_refusal(c(), 30, 7), kTafsilUsed },
        { chart::tafsil_use_refusal(c(), 30, 6), std::nullopt },
        { chart::tg_use_refusal(c(), 1), kTgUsed },               // accepted by a subsidiary
        { chart::tg_use_refusal(c(), 3), kTgUsed },               // only members
        { chart::tg_use_refusal(c(), 9), std::nullopt },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    exec("insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (9999, 'free', 0, 1)");
    // Unlike 3111, account 9999 has neither voucher lines nor subsidiaries, so nothing stands
    // against deleting it.
    EXPECT_EQ(chart::kol_use_refusal(c(), 9999), std::nullopt);
    // A level outside the known ones is an error of the caller and throws, rather than being
    // reported as "not used".
    EXPECT_THROW(chart::tafsil_use_refusal(c(), 1, 9), std::invalid_argument);
}

TEST_F(ChartTest, ProposedCodesNeverExist)
{
    // No subsidiary exists under 9999, so numbering starts at 1.
    EXPECT_EQ(chart::ret_Max_kolno(c(), 9999), 1);
    exec("insert into \"Moein\" (\"M#\", \"MName\", \"K#\") values (1, 'a', 4000), (2, 'b', 4000), (7, 'c', 4000)");
    // The proposal is the highest number plus one, 7 + 1 = 8; the gap from 3 to 6 is not filled.
    EXPECT_EQ(chart::ret_Max_kolno(c(), 4000), 8);
    EXPECT_EQ(chart::next_tafsil_code(c(), 2), 21);
    EXPECT_EQ(chart::next_tafsil_code(c(), 3), 1);
    // Account 0 is left in place, to show that the placeholder by itself leads to 1.
    exec("delete from \"Tafsil\" where \"tl\" = 1 and \"T#\" <> 0");
    EXPECT_EQ(chart::next_tafsil_code(c(), 1), 1);   // the placeholder alone
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"tl\") values (12, 'a', 1), (125, 'b', 1), (1301, 'c', 1)");
    // Of 12, 125 and 1301, the first two begin with 12. The highest is 125, which gives 126; 1301
    // is ignored.
    EXPECT_EQ(chart::next_tafsil_code(c(), 1, std::string("12")), 126);
    EXPECT_EQ(chart::next_tafsil_code(c(), 1, std::string("")), 1302);
    // No code begins with 9, so there is nothing to count on from and no proposal is made.
    EXPECT_EQ(chart::next_tafsil_code(c(), 1, std::string("9")), std::nullopt);
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"tl\") values (129, 'd', 1), (130, 'e', 1)");
    // The highest code beginning with 12 is now 129. Its successor 130 is taken, so the search
    // moves on to 131, even though that no longer begins with 12.
    EXPECT_EQ(chart::next_tafsil_code(c(), 1, std::string("12")), 131);
}
