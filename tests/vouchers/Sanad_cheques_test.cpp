// Cheque rows: the panel's walk, the copy of a reused number's first entry, returned
// cheques and the refusals.

#include "voucher_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using voucher_test::Rows;
using voucher_test::Typist;
using voucher_test::VoucherTest;

namespace {

// Types voucher rows that carry a cheque and checks what the form makes of the number. Earlier
// entries a test needs are written by SQL before show(), then Typist enters the header and the row
// key by key. Results are read from the focus and the controls, from the current dataset row,
// which may not be stored yet, and from the tables. The services object records messages, and a
// modal window must be scripted on it before the key that opens it.
const std::string kLeft = "اين چک از سيستم خارج شده است.لطفاً شماره چک را اصلاح نماييد";
const std::string kOtherKol = "اين چک مربوط به حساب ديگري مي باشد. لطفا کد کل صحيح را وارد نماييد";
const std::string kBadDate = "تاريخ نادرست است";

// exec and cheque_line are public because the seeding lambdas of the table test call them through
// a ChequeRows reference, which protected access would not allow from the class TEST_F derives.
class ChequeRows : public VoucherTest {
public:
    using VoucherTest::exec;
    // A line of cheque C1 stored in an earlier voucher.
    void cheque_line(int sno, const std::string& year, int rno, int kol, const std::string& des, int bed, int bes,
                     const std::string& number = "C1")
    {
        // The due date follows the row number: rno 1 gives 05/09/11 and rno 2 gives 05/09/12.
        // Month 9 has 30 days, so rno must stay within 1 to 20 for a real date.
        exec("insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"des\", \"bed\", \"bes\", \"edate\", \"ch#\", \"bank\")"
             " values (" + std::to_string(sno) + ", '" + year + "', " + std::to_string(rno) + ", " + std::to_string(kol) +
             ", 1, 0, 0, '" + des + "', " + std::to_string(bed) + ", " + std::to_string(bes) + ", '05/09/" +
             std::to_string(10 + rno) + "', '" + number + "', 'Melli')");
    }

protected:
    // Reads the row under the cursor in the form's dataset, so a copied value shows up before the
    // row is stored.
    std::string cell(const char* field) { return sanad().adoqbs.field(field).as_string(); }
    void cheque_number(Typist& user, const std::string& kol, const std::string& number)
    {
        user.type_enter(kol);
        // A general account that takes cheques sends the focus from the grid to the number box. A
        // failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(sanad().txtCHNo.focused());
        user.type_enter(number);
    }
};

}  // namespace

TEST_F(ChequeRows, TheBankListHoldsEachNamedBankOnceAfterEveryLine)
{
    // A repeated name, an empty one and "0" stand among the real banks; three names must remain of
    // the six rows.
    const char* banks[] = { "Saderat", "", "0", "Melli", "Saderat", "Ayandeh" };
    int rno = 0;
    for (const char* bank : banks)
        exec("insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"bank\") values (900, '05', "
             + std::to_string(++rno) + ", 1113, 1, '" + bank + "')");
    // The bank column is left out, a different case from the empty text above; this row must add
    // no entry either.
    exec("insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\") values (900, '05', 99, 1113, 1)");
    show();
    Typist user(sanad());
    user.header("0203");
    user.line("3111", "1", "plain", "", "100");
    const std::vector<std::string> listed(sanad().cmbBank.items().items().begin(), sanad().cmbBank.items().items().end());
    EXPECT_EQ(listed, (std::vector<std::string> { "Ayandeh", "Melli", "Saderat" }));
    expect_no_errors();
}

// Follows one cheque from the account to the table. The due date is typed as six digits and stored
// with slashes, 050631 becoming 05/06/31, and after the bank the walk returns to the grid at
// column 2, the subsidiary account.
TEST_F(ChequeRows, ANewChequeWalksNumberDueDateBankAndIsStoredWithItsRow)
{
    show();
    Typist user(sanad());
    user.header("0203");
    cheque_number(user, "1113", "C9");
    ASSERT_TRUE(sanad().txtEDate.focused());
    // Day 31 of month 7 is no date; of month 6 it is.
    user.type_enter("050731");
    EXPECT_EQ(services.last_message().text, kBadDate);
    EXPECT_TRUE(sanad().txtEDate.focused());
    // A refused date is emptied down to its mask, so the next one is typed from the first
    // position.
    EXPECT_EQ(sanad().txtEDate.text(), "  /  /  ");
    user.type_enter("050631");
    ASSERT_TRUE(sanad().cmbBank.focused());
    user.type_enter("Melli");
    EXPECT_EQ(sanad().DBGrid1.selected_index(), 2);
    EXPECT_TRUE(sanad().DBGrid1.focused());
    EXPECT_EQ(sanad().cmbBank.text(), "Melli");
    // The rest of the row, and the cheque goes with it into the books; the receivable
    // cheques are followed up, and the user leaves the note empty.
    services.on_modal("frmPeygiri", [](forms::Form&) { return ui::ModalResult::Cancel; });
    user.type_enter("1");
    user.type_enter("cheque in");
    user.type_enter("700");
    EXPECT_EQ(rows("select \"k#\", \"m#\", \"des\", \"bed\", \"ch#\", \"edate\", \"bank\" from \"bs\" where \"s#\" = " +
                   sanad().txtSno1.text()),
              (Rows { { "1113", "1", "cheque in", "700", "C9", "05/06/31", "Melli" } }));
    // The one message is the refusal of 050731; storing the row adds none.
    EXPECT_EQ(services.messages().size(), 1u);
    expect_no_errors();
}

TEST_F(ChequeRows, AReusedNumberIsFilledFromItsFirstEntry)
{
    // One state of the books and what typing C1 against it must give. A column of -1 means the
    // focus stays in the number box instead of moving to the grid.
    struct Case {
        std::string name;
        std::function<void(ChequeRows&)> lines;   // what the books hold of C1
        std::string kol;
        Rows row;                                 // des, m#, bed, bes of the new row
        std::string message;                      // the last message, if any
        int column;                               // where the focus is in the grid
    };
    // A copied entry changes sides: C1 stored as a debit of 500 fills the new row with a credit of
    // 500 and leaves the debit empty. The walk then stands on column 11, the description.
    const std::vector<Case> cases = {
        { "used once: the other side of its amount", [](ChequeRows& t) { t.cheque_line(1, "05", 1, 1113, "in", 500, 0); },
          "1113", { { "in", "1", "", "500" } }, "", 11 },
        { "the first entry is the earliest year, 1399 before 1405",
          [](ChequeRows& t) {
              // Year 05 sorts before 99 as text, and voucher 1 before voucher 9, so neither plain
              // order would pick the expected entry of 300.
              t.cheque_line(1, "05", 1, 1113, "later", 700, 0);
              t.cheque_line(9, "99", 2, 1113, "earliest", 300, 0);
          },
          "1113", { { "earliest", "1", "", "300" } }, "", 11 },
        { "another kol: refused, back to k#", [](ChequeRows& t) { t.cheque_line(1, "05", 1, 1113, "in", 500, 0); },
          "2111", { { "", "", "", "" } }, kOtherKol, 1 },
        { "received and passed on: refused",
          [](ChequeRows& t) {
              // The debit of 500 and the credit of 500 cancel out, so the cheque is no longer held
              // and the number is refused.
              t.cheque_line(1, "05", 1, 1113, "in", 500, 0);
              t.cheque_line(2, "05", 1, 1113, "out", 0, 500);
          },
          "1113", { { "", "", "", "" } }, kLeft, -1 },
        { "returned: in again on the same side",
          [](ChequeRows& t) {
              // The same two lines as in the refused case; the row in bargashti alone turns the
              // refusal into a copy, with 500 on the debit side like the first entry.
              t.cheque_line(1, "05", 1, 1113, "in", 500, 0);
              t.cheque_line(2, "05", 1, 1113, "out", 0, 500);
              t.exec("insert into \"bargashti\" (\"c#\") values ('C1')");
          },
          "1113", { { "in", "1", "500", "" } }, "", 11 },
        { "used five times: nothing",
          [](ChequeRows& t) {
              // Five entries copy nothing and give no message, unlike the refusals above.
              for (int s = 1; s <= 5; ++s) t.cheque_line(s, "05", 1, 1113, "x", 1, 0);
          },
          "1113", { { "", "", "", "" } }, "", -1 },
    };
    Typist user(sanad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts the uses of the same number C1, so lines or a returned mark left by the
        // case before would change the result.
        exec("delete from \"bs\"");
        exec("delete from \"bargashti\"");
        c.lines(*this);
        // Messages are cleared as well, since a case that expects none compares with an empty
        // text.
        services.clear_record();
        show();
        user.header("0203");
        cheque_number(user, c.kol, "C1");
        EXPECT_EQ((Rows { { cell("des"), cell("m#"), cell("bed"), cell("bes") } }), c.row);
        EXPECT_EQ(services.messages().empty() ? std::string() : services.last_message().text, c.message);
        if (c.column >= 0) {
            EXPECT_TRUE(sanad().DBGrid1.focused());
            EXPECT_EQ(sanad().DBGrid1.selected_index(), c.column);
        } else {
            EXPECT_TRUE(sanad().txtCHNo.focused());
        }
        if (c.message == kOtherKol) { EXPECT_EQ(sanad().txtCHNo.text(), ""); }
        // Escape drops the unfinished voucher so that the next show() starts a new one.
        sanad().press(forms::Key::Escape);
    }
    expect_no_errors();
}

TEST_F(ChequeRows, TheReturnedBoxAndTheTableStayInStep)
{
    show();
    Typist user(sanad());
    user.header("0203");
    user.type_enter("1113");
    // The box takes no more than the column holds.
    user.type(std::string(16, '7'));
    EXPECT_EQ(sanad().txtCHNo.text(), std::string(15, '7'));
    sanad().chkBargashti.set_focus();
    sanad().press(forms::Key::Space);   // the keyboard records as the mouse does
    // The mark is written as soon as the box is ticked, while the voucher and even its row are
    // still unfinished. The second toggle below deletes it again.
    EXPECT_EQ(rows("select \"c#\" from \"bargashti\""), (Rows { { std::string(15, '7') } }));
    sanad().chkBargashti.user_click();
    EXPECT_TRUE(rows("select * from \"bargashti\"").empty());
    // Without a number nothing is recorded and the box stays clear.
    sanad().txtCHNo.clear();
    sanad().chkBargashti.user_click();
    EXPECT_FALSE(sanad().chkBargashti.checked());
    EXPECT_TRUE(rows("select * from \"bargashti\"").empty());
    expect_no_errors();
}
