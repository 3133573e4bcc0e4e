// The order the lines take as they are typed, the keys that open and drop rows, what the
// digit cells take, and a line and its log row standing or falling together.

#include "voucher_fixture.h"

#include "platform/db/postgres_engine.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using voucher_test::Rows;
using voucher_test::Typist;
using voucher_test::VoucherTest;

namespace {

// The tests match this whole text, so a change of wording in the log brings their count to zero.
// It can occur twice in one voucher: a first debit is logged as row 1 before it moves down to 2,
// and the next line is then logged in the newly opened row 1.
const std::string kStored1 = std::string("ردیف ") + "1" + " ثبت شد";
const std::string kWholeRials = "مبلغ باید عدد صحیح ریال باشد";

// Differs from credit() just in the cell that takes the 100, and that alone decides whether the
// next row opens above the first line or after the last.
void debit(Typist& user, const std::string& des) { user.line("1111", "1", des, "100", ""); }
void credit(Typist& user, const std::string& des) { user.line("3111", "1", des, "", "100"); }

class VoucherRows : public VoucherTest {
protected:
    // The row numbers as the grid shows them, top to bottom.
    std::vector<std::string> grid_rnos()
    {
        // Reads the dataset in its own order without sorting, so a row opened above the stored
        // lines but standing last in the grid comes out as 2, 1. Sorting here would hide what the
        // cases check.
        auto& q = sanad().adoqbs;
        std::vector<std::string> out;
        const int column = q.field("rno").index();
        for (int i = 0; i < q.record_count(); ++i) out.push_back(db::to_text(q.value_at(i, column)));
        return out;
    }
    // The working key is read from the box at the moment of the call, so call this while the
    // voucher is still being typed. The order by row number makes the result comparable with a
    // fixed list.
    Rows lines_under_key() { return rows("select \"rno\", \"des\" from \"bs\" where \"s#\" = " + sanad().txtSno1.text() + " order by \"rno\""); }
};

struct RowOrder {
    std::string name;
    std::function<void(Typist&, TfrmSanad&)> keys;
    Rows lines;                      // rno, des under the working key
    std::vector<std::string> grid;   // row numbers top to bottom, the open row included
    std::size_t logged;              // "row 1 stored" rows
};

}  // namespace

TEST_F(VoucherRows, ADebitLineOpensARowAboveTheFirstLineAndCtrlBDropsIt)
{
    // Trace of the second debit: d1 is stored as 1 and moves to 2 under an open row 1. Then d2
    // fills row 1, another row opens above it, and the lines end as d2 at 2 and d1 at 3. Both were
    // logged as row 1, hence a count of 2.
    const std::vector<RowOrder> cases = {
        { "a debit line moves down under an opened row", [](Typist& u, TfrmSanad&) { debit(u, "d1"); },
          { { "2", "d1" } }, { "2", "1" }, 1 },
        { "a credit line is followed by the next number", [](Typist& u, TfrmSanad&) { credit(u, "c1"); },
          { { "1", "c1" } }, { "1", "2" }, 1 },
        { "the opened row, once stored, sorts first",
          [](Typist& u, TfrmSanad&) { debit(u, "d1"); credit(u, "c1"); },
          { { "1", "c1" }, { "2", "d1" } }, { "1", "2", "3" }, 2 },
        { "a second debit opens a row above the first line again",
          [](Typist& u, TfrmSanad&) { debit(u, "d1"); debit(u, "d2"); },
          { { "2", "d2" }, { "3", "d1" } }, { "2", "3", "1" }, 2 },
        { "Ctrl+B drops the opened row and closes its gap",
          [](Typist& u, TfrmSanad& f) {
              // After these three lines c1, d1 and d2 stand at 2, 3 and 4 below an open row 1, and
              // Ctrl+B brings them back to 1, 2 and 3. The log count is 2 because d2 was stored as
              // row 3.
              debit(u, "d1");
              credit(u, "c1");
              debit(u, "d2");
              f.press(forms::Key::B, { .ctrl = true });
          },
          { { "1", "c1" }, { "2", "d1" }, { "3", "d2" } }, { "1", "2", "3" }, 2 },
    };
    Typist user(sanad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        // The cases share one database, so the log is emptied before typing starts; otherwise the
        // rows of earlier cases would add to this count.
        exec("delete from \"transactions\"");
        user.header("0203");
        c.keys(user, sanad());
        EXPECT_EQ(lines_under_key(), c.lines);
        EXPECT_EQ(grid_rnos(), c.grid);
        EXPECT_EQ(rows("select count(*) from \"transactions\" where \"des\" = '" + kStored1 + "'"),
                  (Rows { { std::to_string(c.logged) } }));
        sanad().press(forms::Key::Escape);
    }
    expect_no_errors();
}

TEST_F(VoucherRows, F10SavesTheLinesNumberedFromOneWhateverRowIsOpen)
{
    struct Save {
        std::string name;
        std::function<void(Typist&)> keys;
    };
    // In both cases the opened row pushes c and d to 2 and 3, so the expected 1 and 2 show that
    // F10 drops the empty row and closes the gap before the voucher is saved.
    const std::vector<Save> cases = {
        // The credit line first, then the debit: an opened row 1 is left at F10.
        { "after a stored debit line", [](Typist& u) { credit(u, "c"); debit(u, "d"); } },
        // The debit is still being typed: F10 stores it and opens a row above, then drops it.
        { "with the debit row still open", [](Typist& u) {
              credit(u, "c");
              u.type_enter("1111");
              u.type_enter("1");
              u.type_enter("d");
              // Typed without Enter, so the line is not yet stored when F10 arrives.
              u.type("100");
          } },
    };
    Typist user(sanad());
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        user.header("0203");
        c.keys(user);
        user.f10();
        // Counts the vouchers saved so far: the first case must be saved as 1 and the second as 2,
        // with the number box moving on to 2 and then 3.
        ++number;
        EXPECT_EQ(rows("select \"rno\", \"des\", \"bed\" from \"bs\" where \"s#\" = " + std::to_string(number) + " order by \"rno\""),
                  (Rows { { "1", "c", "0" }, { "2", "d", "100" } }));
        EXPECT_EQ(sanad().txtSno.text(), std::to_string(number + 1));
        sanad().press(forms::Key::Escape);
    }
    // Lines left behind under a number above the two saved vouchers would show up here.
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" > 2"), (Rows { { "0" } }));
    expect_no_errors();
}

TEST_F(VoucherRows, DigitsOfAPersianKeyboardCountAndADecimalPointIsRefusedAloud)
{
    show();
    Typist user(sanad());
    user.balanced_voucher();
    // The number box, the attachment count and the secondary number.
    user.number("۱");
    EXPECT_EQ(sanad().txtSno1.text(), "1");
    sanad().txtAttach.set_focus();
    sanad().txtAttach.select_all();
    user.type("١٢");
    EXPECT_EQ(sanad().txtAttach.text(), "12");
    sanad().txtSecondary.set_focus();
    sanad().txtSecondary.select_all();
    // The letter is dropped while the digit before it is kept and turned into its Latin form.
    user.type("۳x");
    EXPECT_EQ(sanad().txtSecondary.text(), "3");
    sanad().press(forms::Key::F4);

    // Codes and amounts in the grid, Persian and Arabic-Indic alike.
    user.header("0203");
    user.type_enter("۱۱۱۱");
    user.type_enter("١");
    user.type_enter("d");
    // The digit is accepted and the point refused, so the cell must still hold 1 after the
    // message.
    user.type("1.");
    EXPECT_EQ(services.last_message().text, kWholeRials);
    EXPECT_EQ(sanad().adoqbs.field("bed").as_string(), "1");
    // The Persian decimal separator is expected to bring one more message. Comparing counts proves
    // a new one appeared, which the text of the last message could not show.
    const auto shown = services.messages().size();
    user.type("٫");
    EXPECT_EQ(services.messages().size(), shown + 1);
    // Removes the 1 left from the refused input; without this the next digits would be added to it
    // instead of giving 2500.
    sanad().press(forms::Key::Backspace);
    user.type_enter("۲۵۰۰");
    EXPECT_EQ(rows("select \"k#\", \"m#\", \"bed\" from \"bs\" where \"s#\" = " + sanad().txtSno1.text()),
              (Rows { { "1111", "1", "2500" } }));
    expect_no_errors();
}

TEST_F(VoucherRows, OnTheServerALineIsStoredWithoutBeingReadBack)
{
    // The cast gives null when the tests run on another engine, which has no round trip counter,
    // and the test is then skipped.
    auto* server = dynamic_cast<db::PostgresEngine*>(&prog->dmHoruf.ADOConnection.engine());
    if (!server) GTEST_SKIP() << "requests are counted on the server";
    show();
    Typist user(sanad());
    user.header("0203");
    credit(user, "first");  // learns the tables
    // The local name hides the method from its own initialiser onward, so this-> is needed to
    // reach the method.
    auto& sanad = this->sanad();
    // The row is filled through code instead of keys, so that the requests counted below come from
    // insert_into_bs() alone and not from lookups made while typing.
    for (const auto& [field, code] : { std::pair { "k#", "1111" }, { "m#", "1" } }) sanad.write_row_code(field, code);
    for (int level = 1; level <= 8; ++level) sanad.write_row_code("t#" + std::to_string(level), "0");
    sanad.adoqbs.field("des").set_value(std::string("second"));
    sanad.adoqbs.field("bed").set_value(std::int64_t { 100 });
    sanad.adoqbs.field("bes").set_value(std::int64_t { 0 });
    // The counter keeps running over the connection's life, so the cost of one insert is the
    // difference between two readings. The limit of 5 is an upper bound; fewer requests also pass.
    const std::int64_t before = server->round_trips();
    sanad.insert_into_bs();
    EXPECT_LE(server->round_trips() - before, 5)
        << "the log row with the transaction's opening, the working key, the line, commit, and the bank list read again";
    EXPECT_EQ(lines_under_key(), (Rows { { "1", "first" }, { "2", "second" } }));
    // The grid holds the line as the store does, the year it was given included.
    auto& q = sanad.adoqbs;
    const int des = q.field("des").index(), year = q.field("syear").index(), t8 = q.field("t#8").index();
    // Without this count the loop would pass when the line is absent from the grid, since the
    // checks inside it would not run.
    int shown = 0;
    for (int i = 0; i < q.record_count(); ++i)
        if (db::to_text(q.value_at(i, des)) == "second") {
            ++shown;
            EXPECT_EQ(db::to_text(q.value_at(i, year)), prog->frmMain.strCurrentYear);
            EXPECT_EQ(db::to_text(q.value_at(i, t8)), "0");
        }
    EXPECT_EQ(shown, 1);
    expect_no_errors();
}

namespace {

// The setup statements run after the header is typed and before the line, so they break just the
// storing. The log table is named per case because one setup renames it.
struct Failure {
    std::string name;
    std::vector<std::string> setup;
    std::string log_table;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct; it has to stay in the namespace of Failure.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

}  // namespace

class LineAndLog : public VoucherRows, public ::testing::WithParamInterface<Failure> {};

TEST_P(LineAndLog, AreStoredTogetherOrNotAtAll)
{
    show();
    Typist user(sanad());
    user.header("0203");
    for (const auto& sql : GetParam().setup) exec(sql);
    const std::string log = "select count(*) from \"" + GetParam().log_table + "\"";
    // Taken after the setup, so that the comparison below sees just what the attempted line adds.
    const Rows logged = rows(log);
    credit(user, "twice");
    // Leaves out 999, the line that one setup plants itself.
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" <> 999"), (Rows { { "0" } }));
    EXPECT_EQ(rows(log), logged);
    // The row stays as typed, to be stored once the cause is gone.
    EXPECT_EQ(sanad().adoqbs.field("des").as_string(), "twice");
    EXPECT_EQ(sanad().adoqbs.state(), db::DatasetState::Insert);
    expect_no_errors();
}

// In the first case the renamed table makes the log row fail. In the second the unique index
// rejects another 'twice', so a log row already written must be rolled back with the line.
// GoogleTest builds test names from these names, so keep them unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Failures, LineAndLog,
    ::testing::Values(Failure { "log", { "alter table \"transactions\" rename to \"transactions_gone\"" }, "transactions_gone" },
                      Failure { "line",
                                { "insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"des\") values (999, '05', 1, 'twice')",
                                  "create unique index \"IX_test_des\" on \"bs\" (\"des\")" },
                                "transactions" }),
    [](const ::testing::TestParamInfo<Failure>& info) { return info.param.name; });
