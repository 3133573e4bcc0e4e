/*
 * Fills a freshly installed DZoda catalogue with generated vouchers through install::fill_book and
 * checks the outcome with SQL counts over the header table hs and the line table bs. The fixture
 * installs the program before each test and points one connection at the catalogue; small_book()
 * keeps the volume low and its numbers predictable. The tests then look at balance and state
 * flags, the order of dates, the accounts on the lines, repeatability by seed and the split into
 * several years. Several checks count rule breakers and expect 0, so they are paired with counts
 * that prove the rows in question exist.
 */
#include "program_fixture.h"

#include "install/book.h"
#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BookTest : public test_support::ProgramTest {
protected:
    BookTest() : connection("book", data_folder()) {}
    // The base SetUp runs first because it may skip the test. A skip there only leaves the base
    // function, so IsSkipped() has to be asked again before installing. The connection string is
    // set last, once install() has made DZoda.
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped())
            return;
        install();
        connection.set_connection_string(test_support::catalogue_connection_string("DZoda"));
    }
    // Returns the first field of the first row without checking for the end of the result. The
    // callers pass count, sum or max without an outer group by, which yields one row even over an
    // empty table.
    std::int64_t number(const std::string& sql) {
        db::Query query(connection);
        query.sql().add(sql);
        query.open();
        return query.field(0).as_integer();
    }
    // The expected figures in the tests follow from these: 240 / 40 = 6 incomplete vouchers, and
    // batches of 50 give 50, 100, 150, 200 and 240, five in all. Changing a value here means
    // recomputing them.
    install::BookOptions small_book() {
        install::BookOptions options;
        options.vouchers = 240;
        options.incomplete_every = 40;
        options.vouchers_per_batch = 50;
        return options;
    }

    db::Connection connection;
};

TEST_F(BookTest, BalancedButForTheIncompleteVouchers) {
    int reports = 0;
    auto options = small_book();
    options.progress = [&](int done, int total) {
        ++reports;
        EXPECT_EQ(total, 240);
        EXPECT_LE(done, total);
    };
    const auto summary = install::fill_book(connection, options);
    // One report per batch, the short last batch of 40 included.
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(summary.vouchers, 240);
    EXPECT_EQ(summary.incomplete, 6);
    EXPECT_EQ(number("select count(*) from hs where syear = '05'"), 240);
    EXPECT_EQ(number("select count(*) from bs"), summary.lines);
    // For 240 vouchers this allows 2040 to 2760 lines, so the generator may vary the length of a
    // voucher but not its average.
    EXPECT_NEAR(static_cast<double>(summary.lines) / summary.vouchers, 10.0, 1.5);

    // One row per voucher with its debit and credit totals, used below as a derived table. Lines
    // are joined on number and year, but the grouping leaves the year out, which suits a book of
    // one year.
    const std::string per_voucher =
        "select h.\"s#\", h.ufix, sum(b.bed) as d, sum(b.bes) as c from hs h join bs b"
        " on b.\"s#\" = h.\"s#\" and b.syear = h.syear group by h.\"s#\", h.ufix";
    EXPECT_EQ(number("select count(*) from (" + per_voucher + ") v where v.ufix = '' and v.d <> v.c"), 0);
    // Together with the check above, imbalance and the ufix flag have to coincide: the six flagged
    // vouchers are the six that do not balance.
    EXPECT_EQ(number("select count(*) from (" + per_voucher + ") v where v.ufix <> '' and v.d <> v.c"), 6);
    // Exactly one state flag per header.
    EXPECT_EQ(number("select count(*) from hs where (case when ufix <> '' then 1 else 0 end)"
                     " + (case when tem <> '' then 1 else 0 end) + (case when fix <> '' then 1 else 0 end) <> 1"), 0);
    // The sum above would also hold if one flag were used throughout, so both finished states must
    // occur.
    EXPECT_GT(number("select count(*) from hs where fix <> ''"), 0);
    EXPECT_GT(number("select count(*) from hs where tem <> ''"), 0);
}

TEST_F(BookTest, DatesFollowTheNumbersAcrossTheYear) {
    install::fill_book(connection, small_book());
    // Pairs each header with the next number; equal dates are allowed. Comparing the dates as text
    // works because they have a fixed width and run year, month, day.
    EXPECT_EQ(number("select count(*) from hs a join hs b on b.\"s#\" = a.\"s#\" + 1 where b.sdate < a.sdate"), 0);
    // No LIKE: the server refuses it under the Persian collation of these columns.
    EXPECT_EQ(number("select count(*) from hs where length(sdate) <> 8 or substr(sdate, 1, 3) <> '05/'"
                     " or substr(sdate, 6, 1) <> '/'"), 0);
    // The bounds agree with an even spread over 365 days: number 21 falls 20 * 365 / 240 = 30.4
    // days in, still within a first month of 31 days, and number 22 falls 31.9 days in.
    EXPECT_EQ(number("select count(*) from hs where substr(sdate, 1, 6) = '05/01/'"),
              number("select count(*) from hs where \"s#\" <= 21"));
    EXPECT_EQ(number("select count(*) from hs where substr(sdate, 1, 6) = '05/12/'"),
              number("select count(*) from hs where \"s#\" > 221"));
    EXPECT_EQ(number("select count(*) from hs where atf <> \"s#\""), 0);
}

TEST_F(BookTest, LinesUseOnlyAllowedAccounts) {
    const auto summary = install::fill_book(connection, small_book());
    EXPECT_GE(summary.general_accounts + summary.subsidiary_accounts + summary.detail_accounts, 300);
    EXPECT_EQ(number("select count(*) from bs b where not exists (select 1 from \"Moein\" m"
                     " where m.\"K#\" = b.\"k#\" and m.\"M#\" = b.\"m#\")"), 0);
    // A level-1 code only where the subsidiary accepts a group holding it, and always there.
    EXPECT_EQ(number("select count(*) from bs b where b.\"t#1\" <> 0 and not exists (select 1 from mgr g"
                     " join tgr r on r.id = g.id and r.tl = 1 where g.\"K#\" = b.\"k#\" and g.\"M#\" = b.\"m#\""
                     " and r.\"T#\" = b.\"t#1\")"), 0);
    // The reverse of the check above: a subsidiary with a group in mgr may not leave the level-1
    // code at 0.
    EXPECT_EQ(number("select count(*) from bs b where b.\"t#1\" = 0 and exists (select 1 from mgr g"
                     " where g.\"K#\" = b.\"k#\" and g.\"M#\" = b.\"m#\")"), 0);
    // A level-2 code is allowed only through a group that tgr2 ties to the level-1 code of the
    // same line.
    EXPECT_EQ(number("select count(*) from bs b where b.\"t#2\" <> 0 and not exists (select 1 from tgr2 c"
                     " join tgr r on r.id = c.id and r.tl = 2 where c.\"T#\" = b.\"t#1\" and r.\"T#\" = b.\"t#2\")"), 0);
    // Without a level-2 code somewhere, the check above would pass on nothing.
    EXPECT_GT(number("select count(*) from bs where \"t#2\" <> 0"), 0);
    // Cheque lines carry a number and a due date; the others the empty date box.
    EXPECT_EQ(number("select count(*) from bs where \"k#\" in (1113, 2111)"
                     " and (\"ch#\" = '' or substr(edate, 1, 1) = ' ')"), 0);
    EXPECT_EQ(number("select count(*) from bs where \"k#\" not in (1113, 2111) and (\"ch#\" <> '' or edate <> '  /  /  ')"), 0);
    EXPECT_EQ(number("select count(*) from \"Tafsil\" where \"T#\" = 0"), 2);
}

TEST_F(BookTest, SameSeedSameBook) {
    auto options = small_book();
    install::fill_book(connection, options);
    // A fingerprint of the book: weighting amounts by row number makes it react when amounts trade
    // places, not only when totals change.
    const auto first = number("select sum(bed * rno + \"k#\" * \"t#1\") from bs");
    install::fill_book(connection, options);
    EXPECT_EQ(number("select sum(bed * rno + \"k#\" * \"t#1\") from bs"), first);
    options.seed += 1;
    install::fill_book(connection, options);
    EXPECT_NE(number("select sum(bed * rno + \"k#\" * \"t#1\") from bs"), first);
}

// The years run back from the current one across the turn of the century, each numbered
// from 1, and the current year is the book of that year alone.
TEST_F(BookTest, YearsBeforeTheCurrentOne) {
    auto options = small_book();
    install::fill_book(connection, options);
    // Built as a prefix, so a where clause for one year can be appended. The large factor lets a
    // difference in the number of lines dominate the sum.
    const std::string year_sum = "select count(*) * 1000003 + sum(bed * rno + \"k#\" * \"t#1\" + \"s#\") from bs";
    const auto alone = number(year_sum);
    // vouchers is the total over the years, so it grows with them to keep 240 in each.
    options.vouchers *= 8;
    options.years = 8;
    const auto summary = install::fill_book(connection, options);
    EXPECT_EQ(summary.vouchers, 8 * 240);
    EXPECT_EQ(summary.incomplete, 8 * 6);
    EXPECT_EQ(number(year_sum + " where syear = '05'"), alone);
    EXPECT_NE(number(year_sum + " where syear = '04'"), alone);
    // Eight years ending at 05 begin at 98; the sample takes both ends and both sides of the
    // century.
    for (const char* year : { "98", "99", "00", "04", "05" }) {
        SCOPED_TRACE(year);
        const std::string of_year = std::string(" where syear = '") + year + "'";
        EXPECT_EQ(number("select count(*) from hs" + of_year), 240);
        EXPECT_EQ(number("select max(\"s#\") from hs" + of_year), 240);
        EXPECT_EQ(number("select count(*) from hs" + of_year + " and substr(sdate, 1, 3) <> '" + year + "/'"), 0);
        EXPECT_EQ(number("select count(*) from bs" + of_year + " and substr(edate, 1, 1) <> ' '"
                         " and substr(edate, 1, 3) <> '" + year + "/'"), 0);
    }
    EXPECT_EQ(number("select count(*) from hs where syear = '97'"), 0);
    EXPECT_EQ(number("select count(distinct syear) from bs"), 8);
}

}  // namespace
