/*
 * Drives the received-cheque grid and its dialogs as a user would, then reads the database back to
 * check what was stored. Dialog handlers and yes/no replies are queued in the shared services
 * object before the click that needs them. Rows written by direct SQL reach the grid only after
 * init_adoqCheqs reads again. Between them the tests take a cheque through registration, hand-over
 * to a bank and clearing, try one bad field at a time, and cover deletion, filtering and sorting.
 */
#include "treasury_fixture.h"

#include "session/AmountWords.h"
#include "treasury/BankGridVagozar_Unit.h"
#include "treasury/Cheq_Unit.h"
#include "treasury/DarCheqsGrid_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "session/Horuf_Unit.h"

#include <functional>

using treasury_test::Rows;
using treasury_test::TreasuryTest;
namespace tx = treasury_texts;

namespace {

// The defaults make a cheque that registers without a message, so a test overrides just the field
// it is about, and a refusal can come from that field alone.
struct Cheque {
    std::string number = "7788";
    std::string due = "050910";
    std::string price = "2500000";
    std::string bank = "ملت";
};

class ReceivedChequesTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // inserts and the form would still run on a fixture that is not ready.
        if (IsSkipped()) return;
        suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (1, 'سپه', '0101', 1)");
        suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (3, 'ملت', '0303', 1)");
        frm().show();
    }
    TfrmDarCheqsGrid& frm() { return prog->frmDarCheqsGrid; }
    // The handler is set before the click because the click is what opens the dialog. It captures
    // the cheque by value, so it does not depend on the caller's temporary, such as the one made
    // by register_cheque({}).
    void register_cheque(const Cheque& c)
    {
        services.on_modal("frmCheq", [c](forms::Form& f) {
            auto& r = static_cast<TfrmCheq&>(f);
            type_into(r.txtCHNo, c.number);
            type_into(r.txtEDate, c.due);
            type_into(r.txtCPrice, c.price);
            type_into(r.cmbBank, c.bank);
            type_into(r.txtPayer, "شركت الف");
            r.btnSave.user_click();
            return ui::ModalResult::Cancel;
        });
        frm().btnRegister.user_click();
    }
    // Ordering by chid keeps rows in the order of registration. The tests index the result by
    // position: column 6 is the status and column 7 the bank id.
    Rows cheques() { return suite("select \"ch#\", \"edate\", \"bank\", \"cprice\", \"fdate\", \"horuf\", \"status\", \"bid\" from \"cheq\" order by \"chid\""); }
    Rows settlements() { return suite("select \"pkind\", \"c#\", \"f#\", \"des\", \"bed\", \"bes\", \"fkind\" from \"tasvieh\" order by \"id\""); }
    // Both arguments are zero-based grid rows, not ids: bank_row 1 is the second bank listed,
    // whose id is 3. The cheque row is clicked before the button because the hand-over acts on the
    // current row.
    void hand_over(int row, int bank_row)
    {
        services.on_modal("frmBankGridVagozar", [bank_row](forms::Form& f) {
            auto& p = static_cast<TfrmBankGridVagozar&>(f);
            p.DBGrid1.click_cell(bank_row, 0);
            p.btnOk.user_click();
            return ui::ModalResult::Cancel;
        });
        frm().DBGrid1.click_cell(row, 0);
        frm().btnHandOver.user_click();
    }
};

TEST_F(ReceivedChequesTest, AChequeIsRegisteredHandedToABankClearedAndListedInItsColour)
{
    register_cheque({});
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(cheques(), (Rows { { "7788", "05/09/10", "ملت", "2500000", today(), Ragham_be_horuf("2500000") + " ريال", "0", "0" } }));
    // The same number again is accepted as a second cheque, so the number is no unique key.
    register_cheque({ .number = "7788", .price = "1200" });
    ASSERT_EQ(frm().adoqCheqs.record_count(), 2);
    EXPECT_EQ(frm().DBGrid1.cell_text(1, 0), "7788");
    frm().DBGrid1.click_cell(0, 0);
    // Row 1 shows the colour of status 0, because the click made row 0 the current one. Row 0 has
    // the same status, but the selection colours take precedence over it.
    EXPECT_EQ(frm().DBGrid1.cell_style(1, 0).color, forms::rgb(104, 192, 255));
    EXPECT_EQ(frm().DBGrid1.cell_style(0, 0).color, forms::rgb(255, 86, 4));
    EXPECT_EQ(frm().DBGrid1.cell_style(0, 0).font_color, forms::clWhite);
    // A new cheque has bid 0, which matches neither bank 1 nor bank 3, yet it stays in the list
    // with an empty bank name.
    EXPECT_EQ(frm().adoqCheqs.field("bname").as_string(), "");

    // Only a received cheque goes to a bank.
    hand_over(0, 1);
    EXPECT_EQ(services.last_message().text, tx::handOverOnlyReceived);
    // There is no where clause, so both cheques move to status 1. Row 1 keeps that status and is
    // the one expected in white further down.
    suite_exec("update \"cheq\" set \"status\" = 1");
    frm().init_adoqCheqs();
    hand_over(0, 1);
    EXPECT_EQ(cheques()[0][6] + "/" + cheques()[0][7], "3/3");
    EXPECT_EQ(frm().adoqCheqs.field("bname").as_string(), "ملت");
    EXPECT_EQ(frm().DBGrid1.cell_style(1, 0).color, forms::rgb(255, 255, 255));

    // No to the clearing leaves no transaction behind: the next clearing goes through.
    frm().DBGrid1.click_cell(1, 0);
    // Row 1 is still at status 1, and clearing takes only status 3, so it is refused before any
    // reply is queued.
    frm().btnPass.user_click();
    EXPECT_EQ(services.last_message().text, tx::clearOnlyCollecting);
    frm().DBGrid1.click_cell(0, 0);
    services.answer_next(ui::ModalResult::No);
    frm().btnPass.user_click();
    EXPECT_FALSE(prog->dmHoruf.adocTirbel.in_transaction());
    EXPECT_TRUE(settlements().empty());
    services.answer_next(ui::ModalResult::Yes);
    frm().btnPass.user_click();
    EXPECT_EQ(services.last_message().text, tx::done);
    const std::string des = today() + tx::clearText + "7788";
    // One clearing writes two rows for the same 2500000, one as credit and one as debit, so the
    // settlement balances. The status then goes from 3 to 2 while the bank id stays 3, which is
    // why a second clearing is refused and the count stays at two.
    EXPECT_EQ(settlements(), (Rows { { "8", "-5", "-1", des, "0", "2500000", "-3" }, { "8", "-23", "-1", des, "2500000", "0", "-3" } }));
    EXPECT_EQ(cheques()[0][6] + "/" + cheques()[0][7], "2/3");
    frm().DBGrid1.click_cell(0, 0);
    frm().btnPass.user_click();
    EXPECT_EQ(services.last_message().text, tx::clearOnlyCollecting);
    EXPECT_EQ(settlements().size(), 2u);
    expect_no_errors();
}

TEST_F(ReceivedChequesTest, ARegistrationWithABoxMissingOrImpossibleIsRefusedAndNothingStored)
{
    struct Case {
        Cheque cheque;
        const char* message;
    };
    // Each case spoils one field. 051301 has month 13, and 050731 asks for day 31 of month 7,
    // which has 30 days in the Persian calendar.
    const Case cases[] = {
        { { .number = "" }, tx::needChNo },
        { { .due = "" }, tx::needEDate },
        { { .due = "051301" }, tx::needEDate },
        { { .due = "050731" }, tx::needEDate },
        { { .bank = "" }, tx::needBankName },
        { { .price = "" }, tx::needCPrice },
        { { .price = "0" }, tx::needCPrice },
        // A point is kept as typed and refused, never dropped to make 1.5 into 15.
        { { .price = "1.5" }, tx::badPrice },
        { { .price = "2500000." }, tx::badPrice },
    };
    for (const auto& c : cases) {
        // Messages of the previous case are dropped first, so front() is the first message of this
        // case. The assertion below also keeps front() from being called on an empty list.
        services.clear_record();
        register_cheque(c.cheque);
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().front().text, c.message) << c.cheque.number << c.cheque.due << c.cheque.price;
    }
    EXPECT_TRUE(cheques().empty());
    // Letters and a sign never reach the amount; leaving it writes its words.
    services.on_modal("frmCheq", [](forms::Form& f) {
        auto& r = static_cast<TfrmCheq&>(f);
        type_into(r.txtCPrice, "-12a00", true);
        EXPECT_EQ(r.txtCPrice.text(), "1200");
        EXPECT_EQ(r.txtHoruf.text(), Ragham_be_horuf("1200") + " ريال");
        EXPECT_TRUE(r.cmbBank.focused());
        return ui::ModalResult::Cancel;
    });
    frm().btnRegister.user_click();
    expect_no_errors();
}

TEST_F(ReceivedChequesTest, OnlyAnUnreceivedChequeWithoutOperationsIsDeleted)
{
    register_cheque({ .number = "1" });
    register_cheque({ .number = "2" });
    register_cheque({ .number = "3" });
    suite_exec("update \"cheq\" set \"status\" = 1 where \"ch#\" = '1'");
    // The chid is taken from the cheque itself by its number, so the test does not depend on which
    // ids the database gave out.
    suite_exec("insert into \"cheqtasvieh\" (\"fkind\", \"f#\", \"chid\") select -1, -1, \"chid\" from \"cheq\" where \"ch#\" = '2'");
    frm().init_adoqCheqs();
    frm().DBGrid1.click_cell(0, 0);
    frm().btnDelete.user_click();
    EXPECT_EQ(services.last_message().text, tx::deleteOnlyRegistered);
    services.answer_next(ui::ModalResult::Yes);
    frm().DBGrid1.click_cell(1, 0);
    frm().btnDelete.user_click();
    EXPECT_EQ(services.last_message().text, tx::cheqInTransactions);
    services.answer_next(ui::ModalResult::Yes);
    frm().DBGrid1.click_cell(2, 0);
    frm().btnDelete.user_click();
    EXPECT_EQ(services.last_message().text, tx::deleted);
    EXPECT_EQ(suite("select \"ch#\" from \"cheq\" order by \"chid\""), (Rows { { "1" }, { "2" } }));

    // The filter holds across a new read and a new showing; a title click sorts.
    frm().rbReceived.user_click();
    // Only cheque 1 has status 1; cheque 2 is still at 0 and cheque 3 is gone.
    EXPECT_EQ(frm().adoqCheqs.record_count(), 1);
    frm().close();
    frm().show();
    EXPECT_EQ(frm().adoqCheqs.record_count(), 1);
    frm().rbAll.user_click();
    frm().DBGrid1.click_title(0);
    EXPECT_EQ(frm().DBGrid1.cell_text(0, 0), "1");
    // The first title click gives the order the rows already had, so it is this second one, which
    // reverses to descending, that shows sorting takes place.
    frm().DBGrid1.click_title(0);
    EXPECT_EQ(frm().DBGrid1.cell_text(0, 0), "2");
    expect_no_errors();
}

}  // namespace
