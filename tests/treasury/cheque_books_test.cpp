/*
 * Plays a user working through the bank window, its cheque-book window and the leaves window of a
 * book, then compares the database rows with what should be left. The windows are modal and
 * nested: each helper registers a script for the next window and then clicks the button that opens
 * it, so a test's body runs inside that click. Answers to questions are queued the same way, ahead
 * of the click that asks. The tests cover creating, renaming and deleting books, the status
 * changes of a leaf, and a pass that loses to another workstation.
 */
#include "treasury_fixture.h"

#include "session/AmountWords.h"
#include "treasury/Banks_Unit.h"
#include "treasury/DCCheqsGrid_Unit.h"
#include "treasury/DC_Unit.h"
#include "treasury/PCheq_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "session/Horuf_Unit.h"

#include <functional>

using treasury_test::Rows;
using treasury_test::TreasuryTest;
namespace tx = treasury_texts;

namespace {

// Cheque books of bank account 3, reached from the bank window as its user reaches them.
class ChequeBooksTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it is tested again
        // here before the insert touches the database.
        if (IsSkipped()) return;
        suite_exec("insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (3, 'ملت', '0303', 1)");
    }
    // Opens the cheque-book window from the bank window and runs body in it.
    void in_books(const std::function<void(TfrmDC&)>& body)
    {
        // Registered before the clicks below because the window opens, runs body and closes within
        // btnNewDC's click. That is also why a body may capture the test's locals by reference.
        services.on_modal("frmDC", [body](forms::Form& f) {
            body(static_cast<TfrmDC&>(f));
            return ui::ModalResult::Cancel;
        });
        prog->frmBanks.show();
        prog->frmBanks.DBGrid1.click_cell(0, 0);
        prog->frmBanks.btnNewDC.user_click();
        // If the window never opened, body would not have run and none of its expectations could
        // fail; this check turns that into a failure.
        ASSERT_TRUE(services.script_done());
    }
    // The leaves window of the book in the list's row, with body in it.
    static void in_leaves(ui::ScriptedServices& s, TfrmDC& dc, int row, const std::function<void(TfrmDCCheqsGrid&)>& body)
    {
        // Being static, this takes the services as an argument. The script is queued before
        // btnCheqs is clicked, and the row must be clicked first because the button works on the
        // selected book.
        s.on_modal("frmDCCheqsGrid", [body](forms::Form& f) {
            body(static_cast<TfrmDCCheqsGrid&>(f));
            return ui::ModalResult::Cancel;
        });
        dc.DBGrid1.click_cell(row, 0);
        dc.btnCheqs.user_click();
    }
    static void new_book(TfrmDC& dc, const std::string& name, const std::string& first, const std::string& count)
    {
        // New comes first so that a book selected earlier is dropped and the save inserts instead
        // of renaming. The resulting message is left to the caller, which lets refused books use
        // the same path.
        dc.btnNew.user_click();
        type_into(dc.txtDCName, name);
        type_into(dc.txtFirstSerial, first);
        type_into(dc.txtPCount, count);
        dc.btnSave.user_click();
    }
    // Issues the leaf of the row with what each box gets; the issue window's messages follow.
    void issue(TfrmDCCheqsGrid& g, int row, const std::string& date, const std::string& price, const std::string& vajh)
    {
        // The values are copied into the script, which types them and saves once. It closes with
        // Cancel whether or not the save was accepted, so callers judge the outcome from the
        // messages and the leaf's row.
        services.on_modal("frmPCheq", [=](forms::Form& f) {
            auto& p = static_cast<TfrmPCheq&>(f);
            type_into(p.txtEDate, date);
            type_into(p.txtPrice, price);
            type_into(p.txtVajh, vajh);
            type_into(p.txtRec, "احمد");
            p.btnSave.user_click();
            return ui::ModalResult::Cancel;
        });
        g.DBGrid1.click_cell(row, 0);
        g.btnIssue.user_click();
    }
    // Ordered by "chid", so index 0 is the first leaf created. Tests read column 4 as the status
    // (0 blank, 1 issued, 2 passed, 3 bounced) and column 5 as the mark that a bounce sets to 1.
    Rows leaves() { return suite("select \"ch#\", \"edate\", \"price\", \"vajh\", \"status\", \"ifbargashti\" from \"pcheq\" order by \"chid\""); }
    Rows settlements()
    {
        // Column 4 is the debit and column 5 the credit; ordering by "id" keeps the two rows of
        // one pass next to each other, debit row first.
        return suite("select \"pkind\", \"c#\", \"f#\", \"des\", \"bed\", \"bes\", \"fkind\" from \"tasvieh\" order by \"id\"");
    }
};

TEST_F(ChequeBooksTest, ABookIsCreatedWithOneBlankLeafPerSerialChangedAndDeleted)
{
    in_books([&](TfrmDC& dc) {
        new_book(dc, "دسته اول", "1000", "25");
        EXPECT_EQ(services.last_message().text, tx::saved);
        const Rows books = suite("select \"bid\", \"dcname\", \"firstser\", \"pcount\", \"active\" from \"dc\"");
        EXPECT_EQ(books, (Rows { { "3", "دسته اول", "1000", "25", "1" } }));
        const Rows l = leaves();
        ASSERT_EQ(l.size(), 25u);
        // Serials run on from the first one: 1000 + 0 up to 1000 + 24 = 1024 for 25 leaves, each
        // with no date, a price of 0 and status 0.
        for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i], (Rows::value_type { std::to_string(1000 + i), "", "0", "", "0", "0" }));
        EXPECT_EQ(dc.txtFirstSerial.text(), "0");
        EXPECT_EQ(dc.adoqDC.record_count(), 1);

        // A clicked book, then New: the save makes a second book and leaves the first alone.
        dc.DBGrid1.click_cell(0, 0);
        // The leaves already exist once a book is saved, so its count is locked while it is
        // selected; New has to unlock the box for the second book.
        EXPECT_FALSE(dc.txtPCount.enabled());
        new_book(dc, "دسته دوم", "5", "2");
        EXPECT_EQ(suite("select \"dcname\", \"firstser\", \"pcount\" from \"dc\" order by \"dcid\""),
                  (Rows { { "دسته اول", "1000", "25" }, { "دسته دوم", "5", "2" } }));
        // 25 leaves of the first book plus 2 of the second.
        EXPECT_EQ(leaves().size(), 27u);

        // A clicked book changes its name only; the newest is listed first.
        dc.DBGrid1.click_cell(1, 0);
        type_into(dc.txtDCName, "دسته قديم");
        dc.btnSave.user_click();
        EXPECT_EQ(suite("select \"dcname\", \"pcount\" from \"dc\" order by \"dcid\""),
                  (Rows { { "دسته قديم", "25" }, { "دسته دوم", "2" } }));
        // The save also forgets the selected book, so a later click cannot act on it by accident.
        EXPECT_TRUE(dc.strDCID.empty());

        // A book whose leaves are all blank goes with them; one with an issued leaf stays.
        suite_exec("update \"pcheq\" set \"status\" = 1 where \"ch#\" = 1003");
        dc.DBGrid1.click_cell(1, 0);
        // No answer is queued here: the refusal comes without a question, whereas deleting the
        // blank book below has to be confirmed.
        dc.btnDelete.user_click();
        EXPECT_EQ(services.last_message().text, tx::dcHasCheqs);
        services.answer_next(ui::ModalResult::Yes);
        dc.DBGrid1.click_cell(0, 0);
        dc.btnDelete.user_click();
        EXPECT_EQ(services.last_message().text, tx::dcDeleted);
        EXPECT_EQ(suite("select \"dcname\" from \"dc\""), (Rows { { "دسته قديم" } }));
        EXPECT_EQ(leaves().size(), 25u);
        // The deletion leaves no book selected, so a second click asks for a choice instead of
        // deleting the next row.
        dc.btnDelete.user_click();
        EXPECT_EQ(services.last_message().text, tx::chooseDCFirst);
    });
    expect_no_errors();
}

TEST_F(ChequeBooksTest, ABookWithoutLeavesOrWithSerialsThatAreNotWholeNumbersIsRefused)
{
    struct Case {
        const char* first;
        const char* count;
        const char* message;
    };
    const Case cases[] = {
        { "1000", "0", tx::badPCount },
        { "1000", "1001", tx::badPCount },
        { "1000", "2.5", tx::badPCount },
        { "10.5", "3", tx::badFirstSerial },
    };
    in_books([&](TfrmDC& dc) {
        // Each refused book is followed by another New, so one window serves the whole table. The
        // checks after the window closes prove that no book or leaf was written along the way.
        for (const auto& c : cases) {
            new_book(dc, "دسته", c.first, c.count);
            EXPECT_EQ(services.last_message().text, c.message) << c.first << " " << c.count;
        }
        // Letters never reach the box.
        dc.btnNew.user_click();
        type_into(dc.txtPCount, "1a2");
        EXPECT_EQ(dc.txtPCount.text(), "12");
    });
    EXPECT_TRUE(suite("select * from \"dc\"").empty());
    EXPECT_TRUE(leaves().empty());
    expect_no_errors();
}

TEST_F(ChequeBooksTest, ALeafIsIssuedPassedBouncedAndResetAsItsStatusAllows)
{
    in_books([&](TfrmDC& dc) {
        new_book(dc, "دسته", "500", "3");
        in_leaves(services, dc, 0, [&](TfrmDCCheqsGrid& g) {
            ASSERT_EQ(g.adoqCheqs.record_count(), 3);
            // Bad boxes keep the window open and the leaf blank.
            struct Case {
                const char* date;
                const char* price;
                const char* vajh;
                const char* message;
            };
            // Dates are typed as six digits, year, month, day. The refused ones are an empty box,
            // month 13, day 31 in month 7, which has 30 days in the Persian calendar, and day 0.
            // Price and payee are tested with a valid date so that the date check cannot answer
            // first.
            const Case refused[] = {
                { "", "5000000", "علي", tx::badEDate },
                { "051301", "5000000", "علي", tx::badEDate },
                { "050731", "5000000", "علي", tx::badEDate },
                { "050700", "5000000", "علي", tx::badEDate },
                { "050701", "0", "علي", tx::badPrice },
                { "050701", "12.5", "علي", tx::badPrice },
                { "050701", "5000000", "", tx::badVajh },
            };
            for (const auto& c : refused) {
                // Emptied for each case, so front() below is this case's first message and not one
                // from an earlier row.
                services.clear_record();
                issue(g, 0, c.date, c.price, c.vajh);
                ASSERT_FALSE(services.messages().empty());
                EXPECT_EQ(services.messages().front().text, c.message) << c.date << " " << c.price;
            }
            EXPECT_EQ(leaves()[0][4], "0");

            issue(g, 0, "050701", "5000000", "علي");
            EXPECT_EQ(services.last_message().text, tx::saved);
            EXPECT_EQ(leaves()[0], (Rows::value_type { "500", "05/07/01", "5000000", "علي", "1", "0" }));
            // The amount in words is stored with the leaf and must equal the conversion of the
            // same digits.
            EXPECT_EQ(suite("select \"horuf\" from \"pcheq\" where \"ch#\" = 500"), (Rows { { Ragham_be_horuf("5000000") } }));
            // The button is clicked directly, not through issue(), because an issued leaf is
            // refused before the issue window opens and a queued script would find no window.
            g.DBGrid1.click_cell(0, 0);
            g.btnIssue.user_click();
            EXPECT_EQ(services.last_message().text, tx::cheqIssuedAlready);

            // Bouncing a blank leaf does nothing; passing one is refused.
            g.DBGrid1.click_cell(1, 0);
            g.btnBounce.user_click();
            g.btnPass.user_click();
            EXPECT_EQ(services.last_message().text, tx::blankCheq);
            EXPECT_EQ(leaves()[1][4], "0");

            services.answer_next(ui::ModalResult::Yes);
            g.DBGrid1.click_cell(0, 0);
            g.btnPass.user_click();
            EXPECT_EQ(services.last_message().text, tx::done);
            const std::string pass_des = today() + tx::passText + "500";
            // One pass writes two rows with the same description: 5000000 as debit in the first
            // and as credit in the second, so the pair balances.
            const Rows passed { { "7", "-4", "-1", pass_des, "5000000", "0", "-3" }, { "7", "-23", "-1", pass_des, "0", "5000000", "-3" } };
            EXPECT_EQ(settlements(), passed);
            EXPECT_EQ(leaves()[0][4], "2");
            g.DBGrid1.click_cell(0, 0);
            g.btnPass.user_click();
            EXPECT_EQ(services.last_message().text, tx::cheqPassedAlready);
            // The refused pass keeps the leaf selected, so bounce and reset act on it without
            // another click; neither may move it from status 2.
            g.btnBounce.user_click();
            EXPECT_EQ(leaves()[0][4], "2");
            services.answer_next(ui::ModalResult::Yes);
            g.btnReset.user_click();
            EXPECT_EQ(services.last_message().text, tx::resetOnlyUnpassed);

            // A bounced leaf passes with its price.
            issue(g, 1, "050801", "700", "رضا");
            g.DBGrid1.click_cell(1, 0);
            g.btnBounce.user_click();
            EXPECT_EQ(leaves()[1][4], "3");
            EXPECT_EQ(leaves()[1][5], "1");
            services.answer_next(ui::ModalResult::Yes);
            g.DBGrid1.click_cell(1, 0);
            g.btnPass.user_click();
            // Two rows from the first pass and two from this one. Index 3 is the credit row of the
            // second pass, and its column 5 must carry the leaf's own price, 700.
            ASSERT_EQ(settlements().size(), 4u);
            EXPECT_EQ(settlements()[3][5], "700");
            EXPECT_EQ(leaves()[1][4], "2");

            // A leaf given in a payment is not reset; one that is not, is.
            issue(g, 2, "050901", "900", "حسن");
            suite_exec("insert into \"pcheqtasvieh\" (\"fkind\", \"f#\", \"chid\") select -1, -2, \"chid\" from \"pcheq\" where \"ch#\" = 502");
            services.answer_next(ui::ModalResult::Yes);
            g.DBGrid1.click_cell(2, 0);
            g.btnReset.user_click();
            EXPECT_EQ(services.last_message().text, tx::cheqUsedInDP);
            // With the payment link gone, the user's answer alone decides: No keeps status 1, Yes
            // returns the leaf to the state of a new one, keeping only its serial.
            suite_exec("delete from \"pcheqtasvieh\"");
            services.answer_next(ui::ModalResult::No);
            g.btnReset.user_click();
            EXPECT_EQ(leaves()[2][4], "1");
            services.answer_next(ui::ModalResult::Yes);
            g.btnReset.user_click();
            EXPECT_EQ(leaves()[2], (Rows::value_type { "502", "", "0", "", "0", "0" }));
        });
    });
    expect_no_errors();
}

TEST_F(ChequeBooksTest, APassOfALeafAnotherWorkstationPassedFirstWritesNothing)
{
    in_books([&](TfrmDC& dc) {
        new_book(dc, "دسته", "1", "1");
        // Done before the leaves window opens, so its list loads the leaf as issued and the pass
        // gets beyond the blank-leaf check.
        suite_exec("update \"pcheq\" set \"status\" = 1, \"price\" = 100");
        in_leaves(services, dc, 0, [&](TfrmDCCheqsGrid& g) {
            // The list still shows the leaf issued when the other pass lands.
            suite_exec("update \"pcheq\" set \"status\" = 2");
            services.answer_next(ui::ModalResult::Yes);
            g.DBGrid1.click_cell(0, 0);
            g.btnPass.user_click();
            EXPECT_EQ(services.last_message().text, tx::cheqChanged);
            EXPECT_TRUE(settlements().empty());
            // A refused pass must also end its transaction; one left open would take in later work
            // on the shared connection.
            EXPECT_FALSE(prog->dmHoruf.adocTirbel.in_transaction());
        });
    });
    expect_no_errors();
}

}  // namespace
