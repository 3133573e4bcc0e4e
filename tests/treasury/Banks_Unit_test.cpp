/*
 * Drives the bank accounts window as a user would and checks the rows left in "bank" and
 * "tasvieh", the messages shown and where the focus lands. An account is known by its bank name
 * and number together, and its opening balance is one row of "tasvieh" whose party is -(20 + id),
 * so account 1 is -21. Helpers type and click, then direct SQL reads show what was stored. Answers
 * to questions and handlers for modal windows are queued before the click that needs them, because
 * the click runs the whole dialogue before it returns.
 */
#include "bank_helpers.h"

#include "treasury/DC_Unit.h"
#include "session/Horuf_Unit.h"

using treasury_test::BanksTest;
using treasury_test::Rows;
namespace tx = treasury_texts;

namespace {

TEST_F(BanksTest, AnAccountIsCreatedWithItsBalanceShownEditedAndAnotherAddedBesideIt)
{
    frm().show();
    fill("ملت", "0101", "1500000");
    type_into(frm().txtDep, "مركزي");
    type_into(frm().txtOwner, "شركت نمونه");
    choose({ "1112", "1", "101", "201" });
    ASSERT_TRUE(frm().txtDes.focused());
    frm().type_text("حساب جاري شركت");
    frm().btnSave.user_click();

    // The values follow the column order of banks(). The "1" after the subsidiary title is
    // "active"; the titles beside the codes come from the chart, since the test typed codes alone.
    const Rows first { { "1", "ملت", "مركزي", "0101", "شركت نمونه", "1112", "بانك ها", "1", "بانك ملي", "1",
                         "حساب جاري شركت", "101", "شعبه مركزي", "201", "حساب جاري" } };
    EXPECT_EQ(banks(), first);
    EXPECT_EQ(balances(), opening("-21", "1500000"));
    // New follows the save.
    EXPECT_EQ(frm().cmbBank.text(), "");
    EXPECT_EQ(frm().cmbRizTafsilname.text(), "");
    // The balance goes back to 0 and not to blank, so a save right after New still has a number to
    // store.
    EXPECT_EQ(frm().txtMojoodi.text(), "0");
    EXPECT_TRUE(frm().cmbBank.focused());
    EXPECT_EQ(frm().adoqBank.record_count(), 1);

    click_row(0);
    EXPECT_EQ(frm().cmbKName.text(), "بانك ها");
    EXPECT_EQ(frm().cmbMName.text(), "بانك ملي");
    EXPECT_EQ(frm().cmbTafsilName.text(), "شعبه مركزي");
    EXPECT_EQ(frm().cmbRizTafsil.text(), "201");
    EXPECT_EQ(frm().cmbRizTafsilname.text(), "حساب جاري");
    EXPECT_EQ(frm().txtMojoodi.text(), "1500000");
    // The same bank and number: the account and its one balance row change in place.
    type_into(frm().txtOwner, "مالك ديگر");
    type_into(frm().txtMojoodi, "2000");
    frm().btnSave.user_click();
    Rows edited = first;
    // Index 4 is the owner in the column order of banks(). The rest of the row, the id included,
    // must stay as it was.
    edited[0][4] = "مالك ديگر";
    EXPECT_EQ(banks(), edited);
    EXPECT_EQ(balances(), opening("-21", "2000"));

    // Another number is another account.
    click_row(0);
    type_into(frm().txtAcc, "0202");
    // A zero balance is stored as well: account 2 gets a row of its own for party -22.
    type_into(frm().txtMojoodi, "0");
    frm().btnSave.user_click();
    ASSERT_EQ(banks().size(), 2u);
    EXPECT_EQ(banks()[1][0], "2");
    EXPECT_EQ(banks()[0], edited[0]);
    Rows both = opening("-21", "2000");
    // balances() sorts by party descending, so -21 comes before -22 and the rows stand in id
    // order.
    both.push_back(opening("-22", "0")[0]);
    EXPECT_EQ(balances(), both);
    EXPECT_TRUE(messages().empty());
    expect_no_errors();
}

// The save finds its account by the bank and number typed, not by the selected row. With row 1
// selected and the first account's bank and number typed, id 1 goes from 10 to 30 and id 2 keeps
// 20. A save that followed the selection would overwrite the second account.
TEST_F(BanksTest, TheBankAndNumberOfAnExistingAccountUpdateItWhicheverRowIsSelected)
{
    frm().show();
    save_account("ملت", "1", "10");
    save_account("سپه", "2", "20");
    click_row(1);
    fill("ملت", "1", "30");
    frm().btnSave.user_click();
    EXPECT_EQ(suite("select \"id\", \"bname\", \"acc\" from \"bank\" order by \"id\""),
              (Rows { { "1", "ملت", "1" }, { "2", "سپه", "2" } }));
    EXPECT_EQ(suite("select \"c#\", \"bed\" from \"tasvieh\" order by \"c#\" desc"), (Rows { { "-21", "30" }, { "-22", "20" } }));
    // Stored names join the bank list, sorted; the usual ones stay.
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (9, 'آينده', '9')");
    // The row was inserted behind the window's back, so the list is loaded again before its items
    // are read.
    frm().init_cmbBank();
    EXPECT_EQ(frm().cmbBank.items()[0], "آينده");
    EXPECT_EQ(frm().cmbBank.items().count(), 18);
}

// The suite's other programs may store a bank's name with the Persian yeh and kaf: the same
// name typed with the Arabic letters is that account, which the save updates.
TEST_F(BanksTest, ABankNameInOtherLetterFormsIsTheStoredAccount)
{
    frm().show();
    save_account("\u0645\u0644\u064A", "1", "10");
    suite_exec("update \"bank\" set \"bname\" = '\u0645\u0644\u06CC' where \"id\" = 1");
    // The stored name now ends in U+06CC while the typed one ends in U+064A. A plain comparison
    // would find no match and add a second account with party -22.
    frm().init_cmbBank();
    save_account("\u0645\u0644\u064A", "1", "30");
    EXPECT_EQ(suite("select \"id\", \"acc\" from \"bank\""), (Rows { { "1", "1" } }));
    EXPECT_EQ(suite("select \"c#\", \"bed\" from \"tasvieh\""), (Rows { { "-21", "30" } }));
    expect_no_errors();
}

// Each use is inserted alone, must block the delete with its own message, and is removed again so
// that the next one is tested by itself. With none left, the delete goes on to its question.
TEST_F(BanksTest, AnAccountThatAnythingNamesIsNotDeleted)
{
    frm().show();
    save_account("ملت", "1", "500");
    struct Use {
        const char* what;
        const char* insert;
        const char* remove;
        const char* message;
    };
    // The rows name account 1 by "bid" 1, by party -21, or by "pkind" 21, which is 20 + id without
    // the sign. The receipt's removal is limited to "pkind" 5 because the opening balance, "pkind"
    // 6, sits in the same table and must stay.
    const Use uses[] = {
        { "cheque book", "insert into \"dc\" (\"bid\", \"dcname\") values (1, 'x')", "delete from \"dc\"", tx::bankHasDC },
        { "receipt", "insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\", \"bed\", \"bes\", \"fkind\") values (5, -21, -1, 9, 0, -1)",
          "delete from \"tasvieh\" where \"pkind\" = 5", tx::bankUsed },
        { "cheque for collection", "insert into \"cheq\" (\"ch#\", \"status\", \"bid\") values ('7', 3, 1)", "delete from \"cheq\"",
          tx::bankUsed },
        { "another program's row", "insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\") values (21, 4, 0)",
          "delete from \"tasvieh\" where \"pkind\" = 21", tx::bankUsed },
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        suite_exec(use.insert);
        click_row(0);
        frm().btnDelete.user_click();
        EXPECT_EQ(services.last_message().text, use.message);
        EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
        EXPECT_EQ(banks().size(), 1u);
        suite_exec(use.remove);
    }
    // Nothing names it: it goes, with its opening balance, after the question.
    services.answer_next(ui::ModalResult::Yes);
    click_row(0);
    frm().btnDelete.user_click();
    EXPECT_EQ(services.last_message().text, tx::askDeleteBank);
    EXPECT_TRUE(banks().empty());
    // A row left behind for party -21 would turn up as the balance of whichever account gets id 1
    // next.
    EXPECT_TRUE(balances().empty());
    // A new account takes the free id and inherits nothing.
    save_account("سپه", "2", "0");
    EXPECT_EQ(balances(), opening("-21", "0"));
    expect_no_errors();
}

// Declining must keep both the account and its opening balance. save_account() uses a balance of 0
// here, which is still one row.
TEST_F(BanksTest, NoAnswerNoDelete)
{
    frm().show();
    save_account("ملت", "1");
    services.answer_next(ui::ModalResult::No);
    click_row(0);
    frm().btnDelete.user_click();
    EXPECT_EQ(banks().size(), 1u);
    EXPECT_EQ(balances().size(), 1u);
}

TEST_F(BanksTest, TheChequeBooksOpenForTheAccountTheBoxesShow)
{
    frm().show();
    save_account("ملت", "1");
    save_account("سپه", "2");
    std::string opened_for;
    // Takes the place of the user in the cheque book window: it notes the account id the window
    // was given, then cancels. The cast holds because the handler is registered under that
    // window's name.
    services.on_modal("frmDC", [&](forms::Form& f) {
        opened_for = static_cast<TfrmDC&>(f).strBID;
        return ui::ModalResult::Cancel;
    });
    click_row(0);
    // The list's cursor moves on to the other account; the boxes still show the first.
    frm().DBGrid1.set_focus();
    frm().press(forms::Key::Down);
    // Record numbers start at 0, so 1 is the second account. Without this check the test would
    // also pass if the cursor had never moved.
    ASSERT_EQ(frm().adoqBank.recno(), 1);
    frm().btnNewDC.user_click();
    EXPECT_EQ(opened_for, "1");

    // No account in the boxes: the user is asked to choose one.
    for (const std::string bank : { "", "صادرات" }) {
        // New clears what the first account left in the boxes. In the second pass the bank typed
        // belongs to no stored account, so a filled bank box is not enough to open the books.
        frm().btnNewClick();
        type_into(frm().cmbBank, bank);
        frm().btnNewDC.user_click();
        EXPECT_EQ(services.last_message().text, tx::chooseBankFirst);
    }
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

TEST_F(BanksTest, BadInputIsRefusedAndNothingIsStored)
{
    frm().show();
    struct Case {
        const char* what;
        // Runs in the loop below, once New has emptied the window, and not when the table is
        // built.
        std::function<void()> type;
        const char* message;
        forms::Control* focus;
    };
    auto& f = frm();
    // In choose() an empty string still presses Enter and passes over its level, which is how 201
    // is typed without a detail code. The balance case has 20 digits, while the largest signed
    // 64-bit number, 9223372036854775807, has 19, so plain digits can still be refused.
    const Case cases[] = {
        { "no bank name", [&] { fill("", "1"); }, tx::needBank, &f.cmbBank },
        { "blank bank name", [&] { fill("  ", "1"); }, tx::needBank, &f.cmbBank },
        { "no account number", [&] { fill("ملت", ""); }, tx::needAcc, &f.txtAcc },
        { "general name without its code", [&] { fill("ملت", "1"), type_into(f.cmbKName, "x"); }, tx::needKol, &f.cmbKNo },
        { "unknown general code", [&] { fill("ملت", "1"), choose({ "9999" }); }, tx::badKol, &f.cmbKNo },
        { "no subsidiary", [&] { fill("ملت", "1"), choose({ "1112" }); }, tx::needMoein, &f.cmbMNo },
        { "unknown subsidiary", [&] { fill("ملت", "1"), choose({ "1112", "9" }); }, tx::badMoein, &f.cmbMNo },
        { "letters in a general code", [&] { fill("ملت", "1"), choose({ "11a2" }); }, tx::badKol, &f.cmbKNo },
        { "letters in a detail code", [&] { fill("ملت", "1"), choose({ "1112", "1" }), type_into(f.cmbTafsil, "1o1"); },
          tx::badTafsil, &f.cmbTafsil },
        { "letters in a sub-detail code", [&] { fill("ملت", "1"), choose({ "1112", "1", "101" }), type_into(f.cmbRizTafsil, "x"); },
          tx::badRizTafsil, &f.cmbRizTafsil },
        { "a balance past 64 bits", [&] { fill("ملت", "1", "99999999999999999999"); }, tx::badMojoodi, &f.txtMojoodi },
        // Codes the lists did not offer, typed all the same: the chart refuses them.
        { "a detail code under a subsidiary that takes none", [&] { fill("ملت", "1"), choose({ "1111", "1", "101" }); },
          tx::badTafsil, &f.cmbTafsil },
        { "a detail code the subsidiary's groups do not hold", [&] { fill("ملت", "1"), choose({ "1112", "2", "101" }); },
          tx::badTafsil, &f.cmbTafsil },
        { "an unknown detail code", [&] { fill("ملت", "1"), choose({ "1112", "1", "11" }); }, tx::badTafsil, &f.cmbTafsil },
        { "an inactive detail account", [&] { fill("ملت", "1"), choose({ "1112", "1", "103" }); }, tx::badTafsil, &f.cmbTafsil },
        { "a detail code without its general account", [&] { fill("ملت", "1"), type_into(f.cmbTafsil, "101"); },
          tx::badTafsil, &f.cmbTafsil },
        { "a sub-detail code under a detail account that takes none",
          [&] { fill("ملت", "1"), choose({ "1112", "1", "102", "201" }); }, tx::badRizTafsil, &f.cmbRizTafsil },
        { "a sub-detail code not related to the detail account",
          [&] { fill("ملت", "1"), choose({ "1112", "1", "101", "999" }); }, tx::badRizTafsil, &f.cmbRizTafsil },
        { "a sub-detail code without a detail code", [&] { fill("ملت", "1"), choose({ "1112", "1", "", "201" }); },
          tx::badRizTafsil, &f.cmbRizTafsil },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A code left over from the case before could hide the one that is missing, so each case
        // starts from an emptied window.
        f.btnNewClick();
        c.type();
        f.btnSave.user_click();
        EXPECT_EQ(services.last_message().text, c.message);
        // Refused input is a Warning, whereas a blocked delete or a failed save is an Error.
        EXPECT_EQ(services.last_message().kind, ui::MessageKind::Warning);
        EXPECT_TRUE(c.focus->focused());
        EXPECT_TRUE(banks().empty());
        EXPECT_TRUE(balances().empty());
    }
    expect_no_errors();
}

TEST_F(BanksTest, TypedTextIsHeldToItsBoxAndStoredAsTyped)
{
    frm().show();
    // The balance box takes digits alone and is never empty.
    type_into(frm().txtMojoodi, "1a2 ب,3");
    // The letter, the spaces and the comma are dropped and the digits keep their order.
    EXPECT_EQ(frm().txtMojoodi.text(), "123");
    frm().txtMojoodi.select_all();
    frm().press(forms::Key::Backspace);
    EXPECT_EQ(frm().txtMojoodi.text(), "0");
    // The 0 that replaces an emptied balance is selected, so typing 5 next gives 5 and not 05.
    EXPECT_EQ(frm().txtMojoodi.sel_text(), "0");
    // Boxes stop at their column's width.
    type_into(frm().txtAcc, std::string(25, '7'));
    EXPECT_EQ(frm().txtAcc.text(), std::string(20, '7'));
    // Quotes, percent signs and Persian letters reach the row as typed, yeh and kaf Arabic.
    type_into(frm().cmbBank, "بانک 'آينده' 100%");
    // The Persian kaf in the bank name and the Persian yeh ending the owner are stored as their
    // Arabic forms, while the quotes and percent signs must reach the SQL as plain text.
    type_into(frm().txtOwner, "O'Brien %_ ی");
    frm().btnSave.user_click();
    EXPECT_EQ(suite("select \"id\", \"bname\", \"acc\", \"owner\" from \"bank\""),
              (Rows { { "1", "بانك 'آينده' 100%", std::string(20, '7'), "O'Brien %_ ي" } }));
    // A number that a pattern would match is another account.
    save_account("بانك 'آينده' 100%", "7%");
    // Used as a pattern, "7%" would match the twenty sevens stored for the same bank, and the save
    // would change that account. Two rows show that the number is compared exactly.
    EXPECT_EQ(suite("select count(*) from \"bank\""), (Rows { { "2" } }));
    expect_no_errors();
}

TEST_F(BanksTest, ASaveThatFailsStoresNeitherAccountNorBalance)
{
    // This row is what makes the next save fail; the same kind of save succeeds in the other
    // tests, where ids start at 1.
    suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\") values (255, 'ملي', '0')");
    frm().show();
    save_account("ملت", "1", "100");
    EXPECT_EQ(messages(), (std::vector<std::string> { tx::failed }));
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
    EXPECT_EQ(suite("select count(*) from \"bank\""), (Rows { { "1" } }));
    EXPECT_TRUE(balances().empty());
    EXPECT_EQ(frm().cmbBank.text(), "");
    // A failed save has to end its transaction. Left open, it would take in later writes on this
    // connection, and a rollback would lose them too.
    EXPECT_FALSE(prog->dmHoruf.adocTirbel.in_transaction());
}

}  // namespace
