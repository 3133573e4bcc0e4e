/*
 * Exercises the treasury store functions against the suite database: the party codes that stand
 * for bank accounts, the names shown for parties, and the numbers drawn for operations and new
 * banks. A number is drawn from the rows already there, so the tests seed tables through
 * suite_exec and compare the next number with what those rows imply. Drawing needs an open
 * db::Transaction and throws std::logic_error without one, which is why the helper lambdas open
 * their own.
 */
#include "treasury_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "treasury/TreasuryStore.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

using treasury_test::Rows;
using treasury_test::TreasuryTest;

namespace {

TEST(PartyCodes, BankAccountsEncodeAndDecodeApart)
{
    // A bank's party code is the digits of its id written after -2: id 12 gives -212 and id 255
    // gives -2255. It is not a fixed numeric offset, so decoding has to go by the digits.
    const std::pair<std::int64_t, std::int64_t> banks[] = { { 1, -21 }, { 7, -27 }, { 10, -210 }, { 12, -212 }, { 255, -2255 } };
    for (const auto& [id, party] : banks) {
        EXPECT_EQ(treasury::bank_party(id), std::to_string(party));
        EXPECT_EQ(treasury::bank_party_code(id), party);
        EXPECT_EQ(treasury::bank_of_party(party), id) << party;
    }
    // Near misses that must not decode: -2 has no id digits, -20 would be id 0, -205 an id with a
    // leading zero, -31 has another prefix, and 21 lacks the sign.
    for (std::int64_t other : { -1, -2, -3, -4, -5, -20, -205, -31, 0, 21, 7 })
        EXPECT_FALSE(treasury::bank_of_party(other).has_value()) << other;
}

class StoreTest : public TreasuryTest {
protected:
    db::Connection& tirbel() { return prog->dmHoruf.adocTirbel; }
};

TEST_F(StoreTest, PartiesAreNamedAsListsShowThem)
{
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (7, 'ملت', '1')");
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (12, 'سپه', '2')");
    suite_exec("insert into \"cust\" (\"c#\", \"cname\") values (3, 'شركت الف')");
    // A bank shows its name, three spaces and its id. Codes with no row behind them, such as -29
    // for bank 9 or customer 4, give an empty name rather than an error.
    const std::pair<std::int64_t, std::string> names[] = {
        { -1, "صندوق" }, { -4, "اسناد پرداختنی" }, { -5, "اسناد دریافتنی" }, { -27, "ملت   7" },
        { -212, "سپه   12" }, { 3, "شركت الف" }, { -3, "" }, { -29, "" }, { 4, "" },
    };
    for (const auto& [party, name] : names) EXPECT_EQ(treasury::party_name(tirbel(), party), name) << party;
}

TEST_F(StoreTest, OperationNumbersRunDownFromMinusOneAndSkipChequeRows)
{
    // Draws a number and writes both sides of a movement of 10 under it before the commit, so the
    // next draw finds that number taken.
    auto draw_and_write = [this] {
        db::Transaction t(tirbel());
        const std::int64_t n = treasury::next_operation_number(tirbel());
        treasury::Insert_into_Tasvieh(*prog, treasury::kind_receipt_payment, "-1", n, 0, 10, "05/01/02", ":   x",
                                      treasury::origin_receipt_payment);
        treasury::Insert_into_Tasvieh(*prog, treasury::kind_receipt_payment, treasury::bank_party(3), n, 10, 0, "05/01/02",
                                      ":   x", treasury::origin_receipt_payment);
        t.commit();
        return n;
    };
    // Opening balances (0) do not count.
    suite_exec("insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\", \"bed\", \"bes\", \"fkind\") values (6, -21, 0, 5, 0, -2)");
    EXPECT_EQ(draw_and_write(), -1);
    EXPECT_EQ(draw_and_write(), -2);
    // The description is stored with the date in front, and the ordering is numeric, which puts
    // -23 ahead of -1.
    EXPECT_EQ(suite("select \"pkind\", \"c#\", \"f#\", \"syear\", \"a#\", \"des\", \"bed\", \"bes\", \"fkind\" from \"tasvieh\""
                    " where \"f#\" = -2 order by \"c#\""),
              (Rows { { "5", "-23", "-2", prog->frmMain.strCurrentYear, "1", "05/01/02:   x", "10", "0", "-1" },
                      { "5", "-1", "-2", prog->frmMain.strCurrentYear, "1", "05/01/02:   x", "0", "10", "-1" } }));

    // A pass of an issued cheque carries -1: on a book that holds only that, the next is -2.
    suite_exec("delete from \"tasvieh\"");
    suite_exec("insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\", \"bed\", \"bes\", \"fkind\") values (7, -4, -1, 5, 0, -3)");
    EXPECT_EQ(draw_and_write(), -2);
    expect_no_errors();
}

TEST_F(StoreTest, NumbersAreDrawnOnlyInsideTheWritingTransaction)
{
    EXPECT_THROW(treasury::next_operation_number(tirbel()), std::logic_error);
    EXPECT_THROW(treasury::next_bank_id(tirbel()), std::logic_error);
}

TEST_F(StoreTest, ABankIdPassesOverWhatAnyRowStillNames)
{
    auto next_id = [this] {
        // Nothing is written here, so there is no commit; the transaction is open because
        // next_bank_id demands one.
        db::Transaction t(tirbel());
        return treasury::next_bank_id(tirbel());
    };
    EXPECT_EQ(next_id(), 1);
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (2, 'ملت', '1')");
    // One past the highest id; the gap at 1 is not filled.
    EXPECT_EQ(next_id(), 3);
    // What deleted accounts left behind: a receipt on bank 4, a cheque handed to bank 5, a
    // cheque book of bank 6, another program's row kind naming bank 9 (pkind 29).
    const std::pair<const char*, std::int64_t> leftovers[] = {
        { "insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\") values (5, -24, -1)", 5 },
        { "insert into \"cheq\" (\"ch#\", \"bid\") values ('1', 5)", 6 },
        { "insert into \"dc\" (\"bid\", \"dcname\") values (6, 'x')", 7 },
        { "insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\") values (29, 1, 0)", 10 },
    };
    // The rows add up from step to step, so the highest bank named goes 4, 5, 6, 9 and the next id
    // 5, 6, 7, 10.
    for (const auto& [sql, expected] : leftovers) {
        suite_exec(sql);
        EXPECT_EQ(next_id(), expected) << sql;
    }
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (255, 'سپه', '2')");
    // The next id would be 256, which the bank table refuses, so the draw throws instead of
    // returning it.
    EXPECT_THROW(next_id(), std::out_of_range);
}

TEST_F(StoreTest, TheSuiteKeepsBankIdsUniqueAndWithinAByte)
{
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (1, 'ملت', '1')");
    EXPECT_THROW(suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (1, 'سپه', '2')"), db::DbError);
    EXPECT_THROW(suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (256, 'سپه', '2')"), db::DbError);
    EXPECT_EQ(suite("select count(*) from \"bank\""), (Rows { { "1" } }));
}

}  // namespace
