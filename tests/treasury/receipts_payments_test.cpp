/*
 * Drives the receipts and payments window, its pickers and its list as a user would, and checks
 * the screen and the stored rows after each step. The fixture seeds the suite and opens the
 * window; a test then chooses a kind for the receiver and the payer, picks cheques or parties, and
 * saves. A stored operation is a pair of rows under one negative number, plus links to the cheques
 * or leaves it used. The tests follow that operation through saving, refusal, listing, filtering
 * and deletion, where later operations are renumbered and cheques go back to their earlier status.
 */
#include "receipts_helpers.h"
#include "treasury_fixture.h"

#include "session/ShamsiDate.h"
#include "treasury/DPGrid_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/CustGrid_Unit.h"
#include "treasury/DP_Unit.h"
#include "treasury/PCheqGrid_Unit.h"
#include "treasury/frmCheqGrid_Unit.h"

#include <functional>

using treasury_test::Rows;
using treasury_test::TreasuryTest;
namespace tx = treasury_texts;
namespace rt = receipts_test;

namespace {

// Positions in the two lists of kinds, which do not run parallel: 3 is a cost heading for the
// receiver but notes receivable for the payer. The tests use -1 for no choice.
constexpr int RecCash = 0, RecBank = 1, RecCust = 2, RecCost = 3, RecNotes = 4;
constexpr int PayCash = 0, PayBank = 1, PayCust = 2, PayNotesReceivable = 3, PayNotesPayable = 4;

// Starts each test with the seeded suite and the window already open, and offers short queries
// whose results can be compared as whole tables.
class ReceiptsTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        if (IsSkipped()) return;
        // Seeding comes before show(), because the window fills its list of bank accounts when it
        // is shown.
        rt::seed(prog->dmHoruf.adocTirbel);
        dp().show();
    }
    TfrmDP& dp() { return prog->frmDP; }
    TfrmDPGrid& list() { return prog->frmDPGrid; }
    std::string year() const { return prog->frmMain.strCurrentYear; }
    // Ordered by id, so the rows come in the order they were written, the receiver's row before
    // the payer's.
    Rows settlements()
    {
        return suite("select \"pkind\", \"c#\", \"f#\", \"syear\", \"a#\", \"des\", \"bed\", \"bes\", \"fkind\" from \"tasvieh\" order by \"id\"");
    }
    // One expected row of settlements(), in the same column order. The table has a single entry,
    // so callers joining several rows take element [0].
    Rows row(const std::string& party, const std::string& f, const std::string& des, const std::string& bed,
             const std::string& bes)
    {
        return { { "5", party, f, year(), "1", des, bed, bes, "-1" } };
    }
    // Ordered by number, so index 0 is cheque 101 and index 2 is cheque 103.
    Rows cheque_statuses() { return suite("select \"ch#\", \"status\" from \"cheq\" order by \"ch#\""); }
    // One row for each use of a cheque: a cheque taken in and then paid on appears twice, once
    // under each operation number.
    Rows received_links()
    {
        return suite("select \"cheq\".\"ch#\", \"cheqtasvieh\".\"fkind\", \"cheqtasvieh\".\"f#\", \"cheqtasvieh\".\"a#\","
                     " \"cheqtasvieh\".\"syear\" from \"cheqtasvieh\" join \"cheq\" on \"cheq\".\"chid\" = \"cheqtasvieh\".\"chid\""
                     " order by \"cheq\".\"ch#\"");
    }
    Rows leaf_links()
    {
        return suite("select \"pcheq\".\"ch#\", \"pcheqtasvieh\".\"fkind\", \"pcheqtasvieh\".\"f#\", \"pcheqtasvieh\".\"a#\","
                     " \"pcheqtasvieh\".\"syear\" from \"pcheqtasvieh\" join \"pcheq\" on \"pcheq\".\"chid\" = \"pcheqtasvieh\".\"chid\""
                     " order by \"pcheq\".\"ch#\"");
    }
    // The first three columns come from the grid as displayed, while the operation number is read
    // from the query behind it. This relies on grid row i being record i.
    Rows listed()
    {
        Rows out;
        db::Query& q = list().adoqDP;
        for (int i = 0; i < q.record_count(); ++i)
            out.push_back({ list().DBGrid1.cell_text(i, 0), list().DBGrid1.cell_text(i, 1), list().DBGrid1.cell_text(i, 2),
                            db::to_text(q.value_at(i, q.field("f#").index())) });
        return out;
    }
    // The answer has to be queued before the button is pressed, because the question is asked and
    // answered within that click. recno counts from 0.
    void delete_listed(int recno)
    {
        list().DBGrid1.click_cell(recno, 0);
        services.answer_next(ui::ModalResult::Yes);
        list().btnDel.user_click();
    }
    // The four operations of a day: a counterparty's two cheques and cash taken in, a
    // supplier paid with a leaf and by a transfer from account 12.
    void record_the_day()
    {
        dp().cmbTypeRec.choose(RecNotes);
        rt::pick_received(services, dp().btnCheqRec, { "101", "102" });
        // 1000 + 2500 = 3500, with an apostrophe between thousands on the label and plain digits
        // in the amount box.
        EXPECT_EQ(dp().lblCheqPriceRec.caption(), "3'500");
        EXPECT_EQ(dp().txtPrice.text(), "3500");
        dp().cmbTypePay.choose(PayCust);
        rt::choose_customer(services, dp().cmbCNamePay, "الف");
        EXPECT_EQ(dp().cmbCNoPay.text(), "5");
        // The amount is left empty because the cheques have already supplied it. The date is typed
        // as bare digits, and the box adds the slashes.
        rt::finish(dp(), "050214", "", "چك هاي فروش");
        EXPECT_EQ(services.last_message().text, tx::dpSaved);

        // No btnNewClick() is needed between operations, since a successful save clears the window
        // for the next one.
        dp().cmbTypeRec.choose(RecCash);
        dp().cmbTypePay.choose(PayCust);
        rt::choose_customer(services, dp().cmbCNamePay, "الف");
        rt::finish(dp(), "050214", "1500000", "نقد");

        dp().cmbTypeRec.choose(RecCust);
        rt::choose_customer(services, dp().cmbCNameRec, "فروشگاه");
        dp().cmbTypePay.choose(PayNotesPayable);
        // With leaves as payment the amount comes from the leaves, so the box takes no typing and
        // finish() skips it.
        EXPECT_FALSE(dp().txtPrice.enabled());
        rt::pick_leaves(services, dp(), { "9001" });
        EXPECT_EQ(dp().lblPCheqPrice.caption(), "4'000");
        rt::finish(dp(), "050215", "", "خريد");

        dp().cmbTypeRec.choose(RecCust);
        rt::choose_customer(services, dp().cmbCNameRec, "فروشگاه");
        dp().cmbTypePay.choose(PayBank);
        // Position 1 is the second seeded account, id 12.
        dp().cmbBankPay.choose(1);
        rt::finish(dp(), "050216", "250000", "حواله");
        // Four saves and no other message over the whole day.
        EXPECT_EQ(services.message_texts(), std::vector<std::string>(4, tx::dpSaved));
    }
};

TEST_F(ReceiptsTest, ADayOfReceiptsAndPaymentsIsStoredListedAndDeletedWithItsChequesGivenBack)
{
    EXPECT_EQ(dp().cmbBankRec.items()[1], "ملت  1212");
    record_the_day();
    const std::string sales = "05/02/14:   چك هاي فروش";
    const std::string cash = "05/02/14:   نقد";
    const std::string buy = "05/02/15:   خريد";
    const std::string transfer = "05/02/16:   حواله";
    Rows expected;
    // Each operation debits its receiver and credits its payer with the same amount. Positive
    // parties are counterparties; -1 is cash, -5 notes receivable, -4 notes payable, and -2
    // followed by the id is a bank account, so account 12 becomes -212.
    for (const Rows& r : { row("-5", "-1", sales, "3500", "0"), row("5", "-1", sales, "0", "3500"),
                           row("-1", "-2", cash, "1500000", "0"), row("5", "-2", cash, "0", "1500000"),
                           row("9", "-3", buy, "4000", "0"), row("-4", "-3", buy, "0", "4000"),
                           row("9", "-4", transfer, "250000", "0"), row("-212", "-4", transfer, "0", "250000") })
        expected.push_back(r[0]);
    EXPECT_EQ(settlements(), expected);
    EXPECT_EQ(cheque_statuses(), (Rows { { "101", "1" }, { "102", "1" }, { "103", "0" } }));
    EXPECT_EQ(received_links(), (Rows { { "101", "-1", "-1", "1", year() }, { "102", "-1", "-1", "1", year() } }));
    // The leaf is linked to the third operation, while its status below is still 1. It is the
    // link, not the status, that records its use in a payment.
    EXPECT_EQ(leaf_links(), (Rows { { "9001", "-1", "-3", "1", year() } }));
    EXPECT_EQ(suite("select \"ch#\", \"status\" from \"pcheq\" order by \"ch#\""),
              (Rows { { "9001", "1" }, { "9002", "1" }, { "9003", "0" } }));
    // The pickers used are let go; a new operation starts afresh.
    EXPECT_EQ(dp().held_cheque_picker(), nullptr);
    EXPECT_EQ(dp().held_leaf_picker(), nullptr);
    EXPECT_EQ(dp().cmbTypeRec.item_index(), -1);
    EXPECT_TRUE(dp().cmbTypeRec.focused());
    EXPECT_TRUE(dp().cmbTypeRec.dropped_down());
    EXPECT_EQ(dp().txtDate.text(), "  /  /  ");

    list().show();
    // The bank's row shows the name with the account's id, 12, whereas the combo box above shows
    // the name with the account number, 1212.
    EXPECT_EQ(listed(), (Rows { { tx::notesReceivable, "3500", "0", "-1" }, { "شركت الف", "0", "3500", "-1" },
                                { tx::cashBox, "1500000", "0", "-2" }, { "شركت الف", "0", "1500000", "-2" },
                                { "فروشگاه ب", "4000", "0", "-3" }, { tx::notesPayable, "0", "4000", "-3" },
                                { "فروشگاه ب", "250000", "0", "-4" }, { "ملت   12", "0", "250000", "-4" } }));
    EXPECT_EQ(list().DBGrid1.cell_text(0, 3), sales);
    // One colour to an operation, by its number's parity; the chosen row stands out.
    EXPECT_EQ(list().DBGrid1.cell_style(0, 0).color, forms::rgb(255, 86, 4));
    // Row 1 belongs to -1 and row 4 to -3, so they share a colour; rows 2 and 3 belong to -2 and
    // have the other one. Row 0 is the chosen row.
    EXPECT_EQ(list().DBGrid1.cell_style(1, 0).color, forms::rgb(217, 232, 237));
    EXPECT_EQ(list().DBGrid1.cell_style(2, 0).color, forms::rgb(255, 245, 242));
    EXPECT_EQ(list().DBGrid1.cell_style(3, 0).color, forms::rgb(255, 245, 242));
    EXPECT_EQ(list().DBGrid1.cell_style(4, 0).color, forms::rgb(217, 232, 237));
    EXPECT_EQ(list().DBGrid1.cell_style(1, 0).font_color, forms::clBlack);

    // The oldest goes: its cheques are no longer received, every later operation and its
    // links move up by one.
    services.clear_record();
    // Row 1 is the payer's row of operation -1. Choosing either row deletes the whole operation.
    delete_listed(1);
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::askDeleteCost, tx::dpDeleted }));
    EXPECT_EQ(cheque_statuses(), (Rows { { "101", "0" }, { "102", "0" }, { "103", "0" } }));
    EXPECT_TRUE(received_links().empty());
    // The purchase was -3 and is now -2, and the link has to follow or the leaf would point at a
    // different operation.
    EXPECT_EQ(leaf_links(), (Rows { { "9001", "-1", "-2", "1", year() } }));
    EXPECT_EQ(suite("select \"f#\", count(*) from \"tasvieh\" group by \"f#\" order by \"f#\" desc"),
              (Rows { { "-1", "2" }, { "-2", "2" }, { "-3", "2" } }));
    EXPECT_EQ(listed().size(), 6u);
    // The transfer has moved from -4 to -3 and is now the last of six rows.
    EXPECT_EQ(listed()[5], (Rows::value_type { "ملت   12", "0", "250000", "-3" }));

    // The leaf's payment goes: the leaf is offered again; the newest keeps its number.
    delete_listed(2);
    EXPECT_TRUE(leaf_links().empty());
    std::vector<std::string> offered;
    dp().cmbTypePay.choose(PayNotesPayable);
    // With no numbers to choose, the picker is opened just to collect what it offers. 9001 is
    // back, and the blank leaf 9003 is left out.
    rt::pick<TfrmPCheqGrid>(services, "frmPCheqGrid", dp().btnPCheq, {}, &offered);
    EXPECT_EQ(offered, (std::vector<std::string> { "9001", "9002" }));
    // Two operations remain, and their numbers run from -1 without a gap.
    EXPECT_EQ(suite("select distinct \"f#\" from \"tasvieh\" order by \"f#\" desc"), (Rows { { "-1" }, { "-2" } }));
    expect_no_errors();
}

TEST_F(ReceiptsTest, ChequesPaidOnGoBackOneStepAtATimeAndAMovedChequeStopsTheDelete)
{
    // Taken in from a counterparty, then paid on to a supplier.
    dp().cmbTypeRec.choose(RecNotes);
    rt::pick_received(services, dp().btnCheqRec, { "103" });
    dp().cmbTypePay.choose(PayCust);
    rt::choose_customer(services, dp().cmbCNamePay, "الف");
    rt::finish(dp(), "050301", "", "");
    dp().cmbTypePay.choose(PayNotesReceivable);
    std::vector<std::string> offered;
    // Only 103 has been received so far, so it is the one cheque that can be paid out; 101 and 102
    // are still at status 0.
    rt::pick<TfrmCheqGrid>(services, "frmCheqGrid", dp().btnCheqPay, { "103" }, &offered);
    EXPECT_EQ(offered, (std::vector<std::string> { "103" }));
    EXPECT_EQ(dp().lblCheqPricePay.caption(), "700");
    dp().cmbTypeRec.choose(RecCust);
    rt::choose_customer(services, dp().cmbCNameRec, "فروشگاه");
    rt::finish(dp(), "050302", "", "");
    // The status has gone from 0 to 1 on receipt and from 1 to 2 on being paid on.
    EXPECT_EQ(cheque_statuses()[2], (Rows::value_type { "103", "2" }));
    // Without a description the text is still the date, a colon and the blanks.
    EXPECT_EQ(suite("select \"des\" from \"tasvieh\" where \"f#\" = -1"), (Rows { { "05/03/01:   " }, { "05/03/01:   " } }));

    list().show();
    // The receipt stays while its cheque has been paid on.
    services.clear_record();
    delete_listed(0);
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::askDeleteCost, tx::cheqsMovedOn }));
    // Nothing was removed by the refused delete: both operations keep their two rows, and cheque
    // 103 keeps its two links.
    EXPECT_EQ(settlements().size(), 4u);
    EXPECT_EQ(received_links().size(), 2u);
    EXPECT_FALSE(prog->dmHoruf.adocTirbel.in_transaction());
    // Undoing the payment gives the cheque back as received; then the receipt can go.
    delete_listed(2);
    // Row 2 was the first row of the payment, operation -2. Deleting it takes the cheque back one
    // step, from 2 to 1, and not straight to 0.
    EXPECT_EQ(cheque_statuses()[2], (Rows::value_type { "103", "1" }));
    delete_listed(0);
    // With the payment gone the receipt can be deleted, which takes the cheque from 1 to 0.
    EXPECT_EQ(cheque_statuses()[2], (Rows::value_type { "103", "0" }));
    EXPECT_TRUE(settlements().empty());
    EXPECT_TRUE(received_links().empty());
    // With nothing listed, No does nothing and Yes fails.
    services.answer_next(ui::ModalResult::No);
    list().btnDel.user_click();
    services.answer_next(ui::ModalResult::Yes);
    list().btnDel.user_click();
    EXPECT_EQ(services.last_message().text, tx::deleteFailed);
    expect_no_errors();
}

TEST_F(ReceiptsTest, AnOperationThatCannotBeStoredIsRefusedAndLeavesNothing)
{
    // An attempt to save: setup fills the window, and message is the one text the user must then
    // see.
    struct Case {
        const char* name;
        std::function<void(TfrmDP&, ui::ScriptedServices&)> setup;
        const char* message;
    };
    // Builds a setup that chooses the two kinds; a negative position leaves that side unchosen.
    auto sides = [](int rec, int pay) {
        return [rec, pay](TfrmDP& f, ui::ScriptedServices&) {
            if (rec >= 0) f.cmbTypeRec.choose(rec);
            if (pay >= 0) f.cmbTypePay.choose(pay);
        };
    };
    // Adds a date and an amount to another setup. set_text() places them without keystrokes, so
    // values such as "12.5" reach the check made on saving. The arguments are copied into the
    // lambda because it runs later, from the table.
    auto typed = [](std::function<void(TfrmDP&, ui::ScriptedServices&)> first, std::string date, std::string amount) {
        return [=](TfrmDP& f, ui::ScriptedServices& s) {
            first(f, s);
            f.txtDate.set_text(date);
            f.txtPrice.set_text(amount);
        };
    };
    const auto cash_to_cash = sides(RecCash, PayCash);
    // An empty amount and an amount of nought are answered differently, so both are listed. The
    // seventh month of the Shamsi calendar has 30 days, which makes 05/07/31 a date that does not
    // exist.
    const Case cases[] = {
        { "no kinds", sides(-1, -1), tx::sidesNotChosen },
        { "no payer", typed(sides(RecCash, -1), "05/02/01", "10"), tx::sidesNotChosen },
        { "no date", typed(cash_to_cash, "", "10"), tx::needOpDate },
        { "half a date", typed(cash_to_cash, "05/02", "10"), tx::badOpDate },
        { "month 13", typed(cash_to_cash, "05/13/01", "10"), tx::badOpDate },
        { "31st of the seventh month", typed(cash_to_cash, "05/07/31", "10"), tx::badOpDate },
        { "decimal point", typed(cash_to_cash, "05/02/01", "12.5"), tx::badOpPrice },
        { "nought", typed(cash_to_cash, "05/02/01", "0"), tx::badOpPrice },
        { "Persian digits pasted", typed(cash_to_cash, "05/02/01", "۱۲"), tx::badOpPrice },
        { "no amount", typed(cash_to_cash, "05/02/01", ""), tx::failed },
        { "bank without an account", typed(sides(RecBank, PayCash), "05/02/01", "10"), tx::failed },
        { "counterparty without a choice", typed(sides(RecCash, PayCust), "05/02/01", "10"), tx::failed },
        { "notes receivable without cheques", typed(sides(RecNotes, PayCash), "05/02/01", "10"), tx::failed },
        { "notes payable without leaves", typed(sides(RecCash, PayNotesPayable), "05/02/01", "10"), tx::failed },
        // Cheques chosen to be taken in were never received: they cannot be paid out.
        { "cheques to take in paid out",
          typed(
              [](TfrmDP& f, ui::ScriptedServices& s) {
                  f.cmbTypeRec.choose(RecNotes);
                  rt::pick_received(s, f.btnCheqRec, { "101" });
                  f.cmbTypeRec.choose(RecCash);
                  f.cmbTypePay.choose(PayNotesReceivable);
              },
              "05/02/01", "1000"),
          tx::failed },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dp().btnNewClick();
        // Cleared after the reset but before the setup, so the setup itself must not raise a
        // message either.
        services.clear_record();
        c.setup(dp(), services);
        dp().btnSave.user_click();
        EXPECT_EQ(services.message_texts(), (std::vector<std::string> { c.message }));
        EXPECT_FALSE(prog->dmHoruf.adocTirbel.in_transaction());
    }
    // Checked once after all cases: none of them may have left a row or changed a cheque.
    EXPECT_TRUE(settlements().empty());
    EXPECT_EQ(cheque_statuses(), (Rows { { "101", "0" }, { "102", "0" }, { "103", "0" } }));

    // Notes receivable cannot stand on both sides, nor with notes payable: the kind just
    // chosen is taken back.
    for (const auto& [first_rec, pay, last_rec] : { std::tuple { -1, PayNotesReceivable, RecNotes },
                                                    std::tuple { -1, PayNotesPayable, RecNotes },
                                                    std::tuple { RecNotes, PayNotesPayable, -1 } }) {
        // The steps run in the order first_rec, pay, last_rec, and -1 skips a step. In the first
        // two cases the receiver is chosen last and taken back; in the third it is the payer.
        dp().btnNewClick();
        services.clear_record();
        if (first_rec >= 0) dp().cmbTypeRec.choose(first_rec);
        dp().cmbTypePay.choose(pay);
        if (last_rec >= 0) dp().cmbTypeRec.choose(last_rec);
        EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::kindsNotAllowed }));
        EXPECT_EQ(dp().cmbTypeRec.item_index(), first_rec);
        // When the receiver came first, the payer is the choice undone and must be -1; otherwise
        // the payer's choice stands.
        EXPECT_EQ(dp().cmbTypePay.item_index(), first_rec < 0 ? pay : -1);
    }
    // Letters never reach the amount box.
    dp().cmbTypePay.choose(PayCash);
    dp().txtPrice.set_text({});
    dp().txtPrice.set_focus();
    // Typed key by key, unlike the amounts above, so the box can drop the letter and keep 12.
    dp().type_text("1a2");
    EXPECT_EQ(dp().txtPrice.text(), "12");
    expect_no_errors();
}

TEST_F(ReceiptsTest, AChequeMovedElsewhereAfterItWasChosenStopsTheWholeSave)
{
    // The second cheque was taken in elsewhere after the first one's status had changed.
    dp().cmbTypeRec.choose(RecNotes);
    rt::pick_received(services, dp().btnCheqRec, { "101", "102" });
    dp().cmbTypePay.choose(PayCash);
    // Changes the cheque behind the window's back, between the choice and the save, as another
    // user could.
    suite_exec("update \"cheq\" set \"status\" = 1 where \"ch#\" = '102'");
    rt::finish(dp(), "050214", "", "");
    EXPECT_EQ(services.last_message().text, tx::cheqChanged);
    EXPECT_TRUE(settlements().empty());
    EXPECT_TRUE(received_links().empty());
    // 101 was still free, but it must not be taken in on its own: either both cheques are stored
    // or neither.
    EXPECT_EQ(cheque_statuses()[0], (Rows::value_type { "101", "0" }));
    // The window keeps what it held, the pick included; a leaf passed meanwhile stops too.
    EXPECT_EQ(dp().cmbTypeRec.item_index(), RecNotes);
    EXPECT_NE(dp().held_cheque_picker(), nullptr);
    dp().btnNewClick();
    // A cost heading as receiver, paid with leaf 9002 of 300. Position 1 is the second seeded
    // heading.
    dp().cmbTypeRec.choose(RecCost);
    dp().cmbCost.choose(1);
    dp().cmbTypePay.choose(PayNotesPayable);
    rt::pick_leaves(services, dp(), { "9002" });
    suite_exec("update \"pcheq\" set \"status\" = 2 where \"ch#\" = 9002");
    rt::finish(dp(), "050214", "", "باربري");
    EXPECT_EQ(services.last_message().text, tx::cheqChanged);
    EXPECT_TRUE(settlements().empty());
    EXPECT_TRUE(leaf_links().empty());
    // The leaf back as it was: the heading's name stands in the receiver's row.
    suite_exec("update \"pcheq\" set \"status\" = 1 where \"ch#\" = 9002");
    // Nothing is entered again here: the window still holds the refused operation, so pressing
    // save is enough once the leaf is available.
    dp().btnSave.user_click();
    EXPECT_EQ(services.last_message().text, tx::dpSaved);
    // The receiver's row, party -3, has the heading's name in place of the typed description; the
    // payer's row keeps what was typed.
    Rows expected = row("-3", "-1", "05/02/14:   حمل", "300", "0");
    expected.push_back(row("-4", "-1", "05/02/14:   باربري", "0", "300")[0]);
    EXPECT_EQ(settlements(), expected);
    // Listed by its payer's row alone, and deleted whole from it.
    list().show();
    // The receiver's row is stored but not listed, so one row stands for the operation. Deleting
    // from it must still remove both.
    EXPECT_EQ(listed(), (Rows { { tx::notesPayable, "0", "300", "-1" } }));
    delete_listed(0);
    EXPECT_TRUE(settlements().empty());
    expect_no_errors();
}

TEST_F(ReceiptsTest, ThePickersOfferWhatASideMayUseAndKeepTheirChoice)
{
    // Makes 103 a received cheque, so that the two pickers have different cheques to offer: status
    // 0 to take in and status 1 to pay out.
    suite_exec("update \"cheq\" set \"status\" = 1 where \"ch#\" = '103'");
    std::vector<std::string> to_take_in;
    std::vector<std::string> to_pay_out;
    dp().cmbTypeRec.choose(RecNotes);
    rt::pick<TfrmCheqGrid>(services, "frmCheqGrid", dp().btnCheqRec, {}, &to_take_in);
    dp().cmbTypeRec.choose(RecCash);
    dp().cmbTypePay.choose(PayNotesReceivable);
    rt::pick<TfrmCheqGrid>(services, "frmCheqGrid", dp().btnCheqPay, {}, &to_pay_out);
    // Sorted because the order in which the picker lists its cheques is not what is being checked.
    std::sort(to_take_in.begin(), to_take_in.end());
    EXPECT_EQ(to_take_in, (std::vector<std::string> { "101", "102" }));
    EXPECT_EQ(to_pay_out, (std::vector<std::string> { "103" }));
    // Confirming an empty choice sets the amount to nought.
    EXPECT_EQ(dp().txtPrice.text(), "0");
    EXPECT_EQ(dp().lblCheqPricePay.caption(), "0");

    // A cheque is chosen once however often it is added; a double click takes it out.
    services.on_modal("frmCheqGrid", [](forms::Form& f) {
        auto& p = static_cast<TfrmCheqGrid&>(f);
        // 101 is added twice on purpose: three double clicks must leave two entries.
        for (const char* n : { "101", "102", "101" }) {
            p.DBGrid1.click_cell(rt::row_of(p.adoqCheqs, n), 0);
            p.DBGrid1.user_dbl_click();
        }
        EXPECT_EQ(p.lstCHNo.items().count(), 2);
        p.lstCHNo.choose(0);
        p.lstCHNo.user_dbl_click();
        EXPECT_EQ(p.lstCHNo.items()[0], "102");
        // A title click orders the list by that column.
        p.DBGrid1.click_title(2);
        EXPECT_EQ(p.DBGrid1.cell_text(0, 0), "101");
        // The picker is closed without btnSubmit, and the choice still counts: 102 alone, worth
        // 2500, reaches the label below.
        p.close();
        return ui::ModalResult::Cancel;
    });
    // The payer still stands at notes receivable, which may not be combined with the same kind on
    // the receiver's side, so it is changed first.
    dp().cmbTypePay.choose(PayCash);
    dp().cmbTypeRec.choose(RecNotes);
    dp().btnCheqRec.user_click();
    EXPECT_EQ(dp().lblCheqPriceRec.caption(), "2'500");
    EXPECT_EQ(dp().held_cheque_picker()->chosen().chids().size(), 1u);

    // The counterparty picker: typing narrows the list, Down and Up move between box and
    // list, Enter chooses; a counterparty the window has not listed chooses nothing.
    suite_exec("insert into \"cust\" (\"c#\", \"cname\", \"mahiyat\") values (14, 'شركت تازه', 1)");
    dp().cmbTypeRec.choose(RecCust);
    services.on_modal("frmCustGrid", [](forms::Form& f) {
        auto& p = static_cast<TfrmCustGrid&>(f);
        // The kind is 16 while the picker serves this box and must be back at 0 after it closes.
        EXPECT_EQ(p.intFormKind, 16);
        EXPECT_TRUE(p.cmbCName.focused());
        EXPECT_EQ(p.adoqCust.record_count(), 3);
        p.type_text("شركت");
        EXPECT_EQ(p.adoqCust.record_count(), 2);
        p.press(forms::Key::Backspace);
        p.cmbCName.select_all();
        p.press(forms::Key::Backspace);
        // Emptying the box with Backspace does not bring the full list back; two rows remain until
        // btnShowAll is pressed.
        EXPECT_EQ(p.adoqCust.record_count(), 2);
        p.press(forms::Key::Down);
        EXPECT_TRUE(p.DBGrid1.focused());
        p.press(forms::Key::Up);
        EXPECT_TRUE(p.cmbCName.focused());
        p.btnShowAll.user_click();
        EXPECT_EQ(p.adoqCust.record_count(), 3);
        p.DBGrid1.click_title(0);
        // The first title click sorts by number, so 5 comes before 14, which sorting as text would
        // reverse. The second click turns the order round.
        EXPECT_EQ(p.DBGrid1.cell_text(0, 0), "5");
        p.DBGrid1.click_title(0);
        EXPECT_EQ(p.DBGrid1.cell_text(0, 0), "14");
        EXPECT_EQ(p.DBGrid1.cell_style(1, 0).color, forms::rgb(255, 245, 242));
        p.DBGrid1.set_focus();
        p.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    dp().cmbCNameRec.set_focus();
    dp().type_text("x");
    EXPECT_EQ(prog->frmCustGrid.intFormKind, 0);
    // Row 0 was counterparty 14, added after the window had filled its own lists, so there is no
    // entry to select and the number box stays empty.
    EXPECT_EQ(dp().cmbCNameRec.item_index(), -1);
    EXPECT_EQ(dp().cmbCNoRec.text(), "");
    // Enter on a chosen name moves on to the payer's kind.
    dp().cmbCNameRec.choose(1);
    EXPECT_EQ(dp().cmbCNoRec.text(), "9");
    dp().press(forms::Key::Enter);
    EXPECT_TRUE(dp().cmbTypePay.focused());
    EXPECT_TRUE(dp().cmbTypePay.dropped_down());
    expect_no_errors();
}

TEST_F(ReceiptsTest, EnterWalksTheWindowAndAnEmptyDateTakesToday)
{
    dp().btnNewClick();
    dp().cmbTypeRec.choose(RecBank);
    EXPECT_TRUE(dp().cmbBankRec.visible());
    // Each Enter must land on the next box that applies: for a bank that is the account first, and
    // then the payer's kind.
    dp().press(forms::Key::Enter);
    EXPECT_TRUE(dp().cmbBankRec.focused());
    dp().cmbBankRec.choose(0);
    dp().press(forms::Key::Enter);
    EXPECT_TRUE(dp().cmbTypePay.focused());
    dp().cmbTypePay.choose(PayCash);
    dp().press(forms::Key::Enter);
    EXPECT_TRUE(dp().txtDate.focused());
    dp().press(forms::Key::Enter);
    // Enter in the empty date box fills in the current date and moves on in one step.
    EXPECT_EQ(dp().txtDate.text(), today());
    EXPECT_TRUE(dp().txtPrice.focused());
    dp().type_text("500");
    dp().press(forms::Key::Enter);
    EXPECT_TRUE(dp().memDes.focused());
    dp().type_text("واريز");
    dp().press(forms::Key::Enter);
    EXPECT_EQ(services.last_message().text, tx::dpSaved);
    // The receiver's party is -2 followed by account id 1.
    EXPECT_EQ(settlements()[0][1], "-21");
    // A date typed in full is kept; a new showing lists the accounts afresh with none chosen
    // and keeps the kinds.
    dp().cmbTypeRec.choose(RecBank);
    dp().cmbBankRec.choose(1);
    dp().txtDate.set_focus();
    dp().type_text("050101");
    dp().press(forms::Key::Enter);
    EXPECT_EQ(dp().txtDate.text(), "05/01/01");
    dp().close();
    dp().show();
    EXPECT_EQ(dp().cmbTypeRec.item_index(), RecBank);
    // Showing the window again refills the account list, so that choice is lost, while the kind
    // and the date survive.
    EXPECT_EQ(dp().cmbBankRec.item_index(), -1);
    EXPECT_EQ(dp().txtDate.text(), "05/01/01");
    expect_no_errors();
}

TEST_F(ReceiptsTest, TheListIsNarrowedByTheTypedSidesTextsAndAmounts)
{
    // Four operations written directly to the table: receiver, payer, amount and description.
    // Party -27 stands for an account with id 7, which the seed does not have.
    for (const auto& [rec, pay, amount, des] : { std::tuple { "-1", "5", 1000, "اول" }, std::tuple { "9", "-1", 2500, "دوم" },
                                                 std::tuple { "5", "-27", 7000, "سوم" }, std::tuple { "-1", "9", 40, "50%" } }) {
        db::Transaction t(prog->dmHoruf.adocTirbel);
        // Numbers are drawn as -1, -2 and so on, so negating them gives the dates 05/04/01 to
        // 05/04/04, one day per operation.
        const auto f = treasury::next_operation_number(prog->dmHoruf.adocTirbel);
        for (const auto& [party, bed, bes] : { std::tuple { rec, amount, 0 }, std::tuple { pay, 0, amount } })
            treasury::Insert_into_Tasvieh(*prog, 5, party, f, bed, bes, "05/04/0" + std::to_string(-f), std::string(":   ") + des, -1);
        t.commit();
    }
    list().show();
    ASSERT_EQ(list().adoqDP.record_count(), 7);   // no account 7: its row names no one
    TfrmDPGrid& l = list();
    // Replaces the text of a filter box and returns how many rows remain. With enter set to false
    // it shows that the filter already works while typing.
    auto type = [&](forms::Edit& box, const std::string& text, bool enter = true) {
        box.set_focus();
        box.select_all();
        l.type_text(text);
        if (enter) l.press(forms::Key::Enter);
        return l.adoqDP.record_count();
    };
    auto click = [&](forms::CheckBox& check) {
        check.user_click();
        return l.adoqDP.record_count();
    };
    click(l.chkRec);
    EXPECT_TRUE(l.txtRec.focused());
    // Counterparty 5 is the receiver in the third operation alone; in the first it is the payer,
    // and that row must not match.
    EXPECT_EQ(type(l.txtRec, "شركت", false), 1);
    click(l.chkPriceFrom);
    EXPECT_EQ(type(l.txtPriceFrom, "1000"), 0);   // the receiver's debit is 7000
    // A lower amount without an upper one means exactly that amount, so the two rows of the first
    // operation remain.
    EXPECT_EQ(click(l.chkRec), 2);                 // 1000 on either side
    EXPECT_FALSE(l.txtRec.enabled());
    click(l.chkPriceUntil);
    // With both limits set, the range 1000 to 3000 takes in the first two operations, four rows.
    EXPECT_EQ(type(l.txtPriceUntil, "3000"), 4);
    EXPECT_EQ(click(l.chkPriceFrom), 7);
    // The upper limit depends on the lower one: switching the lower one off clears and disables
    // the upper one and removes both from the filter.
    EXPECT_FALSE(l.chkPriceUntil.checked());
    EXPECT_FALSE(l.chkPriceUntil.enabled());
    // Typed text matches itself: a percent sign is no wildcard.
    click(l.chkDes);
    EXPECT_EQ(type(l.txtDes, "50%"), 2);
    EXPECT_EQ(click(l.chkDes), 7);
    // The date box empty matches nothing until a date is typed and Enter pressed.
    EXPECT_EQ(click(l.chkDate), 0);
    EXPECT_EQ(type(l.txtDate, "050402"), 2);
    click(l.chkPay);
    // The filters combine: of the two rows dated 05/04/02, only one has the cash box as payer.
    EXPECT_EQ(type(l.txtPay, tx::cashBox, false), 1);
    // The filter outlives a new read and another showing, until show all.
    l.close();
    l.show();
    EXPECT_EQ(l.adoqDP.record_count(), 1);
    l.btnShowAll.user_click();
    EXPECT_EQ(l.adoqDP.record_count(), 7);
    // Show all lifts the filter but leaves the check boxes as they were, so a ticked box does not
    // prove that its filter is in force.
    EXPECT_TRUE(l.chkPay.checked());
    expect_no_errors();
}

}  // namespace
