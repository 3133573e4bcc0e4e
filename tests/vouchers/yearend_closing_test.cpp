/*
 * Runs the year-end postings through their windows with scripted keystrokes, then reads the
 * voucher tables and the messages to see what was written or refused. A test picks the fiscal year
 * with switch_year, fills it through the fixture's voucher helpers, and queues window scripts and
 * answers on services before the menu click or show_modal that uses them up. The order that
 * matters in the book is profit and loss, making vouchers permanent, closing, switching year, then
 * opening. Headers live in "hs" and lines in "bs", and lines without a header stand for a voucher
 * still being typed.
 */
#include "yearend_fixture.h"

#include "vouchers/YearEndTexts.h"
#include "session/main_Unit.h"
#include "vouchers/Ending_Unit.h"
#include "vouchers/InputStarting_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/Starting_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using yearend_test::Rows;
using yearend_test::YearEndTest;
namespace tx = yearend_texts;

namespace {

using Lines = std::vector<std::string>;

// Two consecutive fiscal years. The tables keep just the last two digits, so the tests pass the
// four-digit form to the windows and substr(2) of it to the queries.
struct YearPair {
    const char* closed;   // four digits
    const char* opened;
};

// Joins the chart and helpers of YearEndTest to a year pair, so the whole chain runs from a fresh
// set-up for each pair.
class YearEndChain : public YearEndTest, public ::testing::WithParamInterface<YearPair> {};

// The whole year end on the small book, by hand: sales 300 and 200 and expenses 150 are
// closed into retained earnings, which then holds a credit of 350.
TEST_P(YearEndChain, ProfitAndLossThenClosingThenOpeningCarryEveryBalance)
{
    const std::string closed = GetParam().closed;
    const std::string opened = GetParam().opened;
    switch_year(closed);
    const std::string y = closed.substr(2);
    small_book();

    // The date box takes the two-digit year as well, unlike the closing and opening windows, which
    // are given month and day only.
    close_profit_and_loss(y + "1229");
    EXPECT_FALSE(prog->frmSoodZiyan.btnTadil.enabled());
    EXPECT_EQ(services.last_message().text, tx::pl_done);
    expect_no_errors();
    // An income or cost balance gives a pair of lines, one emptying the account and one carrying
    // the amount to 3113. Sales of 300 are debited and 3113 credited; the expense of 150 goes the
    // other way. Together 3113 gets 300 + 200 - 150 = 350 in credit.
    EXPECT_EQ(lines_of(y, 5), (Lines { "1 4111 1 0 0 300 0", "2 3113 1 0 0 0 300", "3 4111 2 0 0 200 0",
                                       "4 3113 1 0 0 0 200", "5 3113 1 0 0 150 0", "6 5211 1 0 0 0 150" }));
    // The posting is saved as a temporary voucher of kind 5, and its reference number equals its
    // voucher number.
    EXPECT_EQ(rows("select \"skind\", \"tem\", \"fix\", \"sdate\", \"atf\" from \"hs\" where \"s#\" = 5"),
              (Rows { { "5", voucher_test::kYes, "", y + "/12/29", "5" } }));

    // Closing refuses a year that still has temporary vouchers, and the profit-and-loss voucher
    // has just been saved as one. Without this step the chain would stop at the choosing window.
    make_permanent();
    close_year(closed);
    expect_no_errors();
    EXPECT_EQ(services.last_message().text, tx::closing_done);
    // Each remaining balance is written on its opposite side: cash stands at 1000 - 150 = 850 in
    // debit, so it is credited 850. Accounts without detail accounts come first and the customers
    // of 1114 after them, which is why 1114 follows 3113.
    EXPECT_EQ(lines_of(y, 6), (Lines { "1 1111 1 0 0 0 850", "2 3111 1 0 0 1000 0", "3 3113 1 0 0 350 0",
                                       "4 1114 1 10001 0 0 300", "5 1114 1 10002 1 0 200" }));
    EXPECT_EQ(rows("select \"skind\", \"sstatus\", \"ufix\", \"tem\", \"fix\", \"sdes\", \"sdate\", \"atf\" from \"hs\" where \"s#\" = 6"),
              (Rows { { "1", "", "", "", voucher_test::kYes, "year end", y + "/12/29", "6" } }));
    // balances_of leaves out accounts whose debit and credit agree, so an empty result means the
    // closing voucher brought the year to zero.
    EXPECT_TRUE(balances_of(y).empty());
    EXPECT_EQ(rows("select count(*) from \"transactions\" where \"des\" = '" + std::string(tx::closing_logged) + "' and \"s#\" = 0"),
              (Rows { { "1" } }));

    // The opening voucher is written into the current year from the closing voucher of the year
    // before, so the switch must come after the closing and before the opening.
    switch_year(opened);
    const std::string n = opened.substr(2);
    open_year(opened);
    expect_no_errors();
    EXPECT_EQ(services.last_message().text, tx::opening_done);
    // The same lines in the same order as the closing voucher with the sides swapped: cash
    // credited 850 there is debited 850 here.
    EXPECT_EQ(lines_of(n, 1), (Lines { "1 1111 1 0 0 850 0", "2 3111 1 0 0 0 1000", "3 3113 1 0 0 0 350",
                                       "4 1114 1 10001 0 300 0", "5 1114 1 10002 1 200 0" }));
    EXPECT_EQ(rows("select \"skind\", \"sstatus\", \"ufix\", \"tem\", \"fix\", \"sdate\", \"syear\" from \"hs\" where \"syear\" = '" + n + "'"),
              (Rows { { "2", "0", "", voucher_test::kYes, "", n + "/01/01", n } }));
    // The new year opens with the old year's closing balances.
    EXPECT_EQ(balances_of(n), (Lines { "1111|1|0|0|850|", "1114|1|10001|0|300|", "1114|1|10002|1|200|",
                                       "3111|1|0|0|-1000|", "3113|1|0|0|-350|" }));
}

// Besides a plain pair, the years cover a leading zero ("09" to "10") and the turn of the century
// ("99" to "00"), where the later year is the smaller one as two-digit text or number. Looking up
// the previous year must work in all three.
INSTANTIATE_TEST_SUITE_P(Years, YearEndChain,
                         ::testing::Values(YearPair { "1402", "1403" }, YearPair { "1409", "1410" },
                                           YearPair { "1399", "1400" }),
                         [](const auto& info) { return std::string("From") + info.param.closed; });

// Each refusal of the choosing windows, with whether the window stays open.
TEST_F(YearEndTest, ClosingGuardsRefuseInOrder)
{
    switch_year("1409");
    // One refusal: book fills the emptied tables, year is what gets chosen in the window, message
    // is the last thing said, and stays_open tells whether the user can choose again.
    struct Case {
        const char* name;
        std::function<void()> book;
        const char* year;
        std::string message;
        bool stays_open;
    };
    // The refusal lists the numbers of the unbalanced vouchers, joined by commas. Number 15 has
    // lines but no header, so typed lines count in this check too.
    const std::string unbalanced = std::string(tx::unbalanced_head) + "12,15" + tx::unbalanced_tail;
    // The first case's voucher is also out of balance, yet the incomplete message is expected,
    // which fixes the order of those two checks. The unclosed case balances at 40 against 40 to
    // get past the balance check; it fails because 9999 is not in the chart and 1114 is used
    // without the customer it requires. In the last case voucher 4 is moved to year 08 so that
    // 1408 can be chosen.
    const std::vector<Case> cases = {
        { "incomplete voucher", [&] { small_book(); voucher(5, "ufix", { "1111, 1, 0, 0, 5, 0" }); }, "1409", tx::incomplete_exists, true },
        { "temporary voucher", [&] { small_book(); voucher(5, "tem", { "1111, 1, 0, 0, 5, 0", "3111, 1, 0, 0, 0, 5" }); }, "1409", tx::temporary_exists, false },
        { "already closed", [&] { small_book(); voucher(5, "fix", {}); exec("update \"hs\" set \"skind\" = 1 where \"s#\" = 5"); }, "1409", tx::already_closed, false },
        // Voucher 12 saved out of balance, and lines under a working key still being typed.
        { "unbalanced", [&] { small_book(); voucher(12, "fix", { "1111, 1, 0, 0, 5, 0" }); line_under(15, 1, "1111, 1, 0, 0, 7, 0"); }, "1409", unbalanced, true },
        { "unclosed balances", [&] { small_book(); voucher(5, "fix", { "9999, 1, 0, 0, 40, 0", "1114, 1, 0, 0, 0, 40" }); }, "1409",
          std::string(tx::unclosed_head) + "\n1114-1-0-0\n9999-1-0-0", true },
        { "another year", [&] { small_book(); exec("update \"hs\" set \"syear\" = '08' where \"s#\" = 4"); }, "1408", tx::not_current_year, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The books reuse voucher numbers 1 to 4, so the rows of the previous case have to go
        // first.
        exec("delete from \"hs\"");
        exec("delete from \"bs\"");
        c.book();
        services.clear_record();
        bool open_after = false;
        services.on_modal("frmEnding", [&](forms::Form& f) {
            auto& w = prog->frmEnding;
            w.cmbCurrYear.set_focus();
            w.cmbCurrYear.drop_down();
            w.cmbCurrYear.choose(w.cmbCurrYear.items().index_of(c.year));
            // A year other than the current one is refused before the confirmation question, so no
            // answer is queued for it.
            if (std::string(c.year) != "1408" ) services.answer_next(ui::ModalResult::Yes);
            f.press(forms::Key::Enter);
            // Read inside the script, because returning Cancel ends the modal run whatever the
            // window decided.
            open_after = f.visible() && f.modal_result() == ui::ModalResult::None;
            return ui::ModalResult::Cancel;
        });
        prog->frmMain.N17.click();
        EXPECT_EQ(services.last_message().text, c.message);
        EXPECT_EQ(open_after, c.stays_open);
        // Number 5 is left out because the "already closed" case plants its own closing voucher
        // there.
        EXPECT_EQ(rows("select count(*) from \"hs\" where \"skind\" = 1 and \"s#\" <> 5"), (Rows { { "0" } }));
        EXPECT_TRUE(services.script_done());
    }
    // No to the confirmation: nothing more is said or written.
    exec("delete from \"hs\"");
    exec("delete from \"bs\"");
    small_book();
    services.clear_record();
    // The year is left as the window proposes it. No script is queued for the voucher window,
    // since a No must end the command here.
    services.on_modal("frmEnding", [&](forms::Form& f) {
        services.answer_next(ui::ModalResult::No);
        f.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.N17.click();
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::closing_question }));
    expect_no_errors();
}

TEST_F(YearEndTest, OpeningGuardsAndEntryChecks)
{
    // The order of the two vouchers is the point: a closing voucher exists, but a later voucher in
    // the same year means the year does not count as closed.
    switch_year("1410");
    // The year before has a profit-and-loss voucher after its closing voucher.
    exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")"
         " values (1, '09/12/29', 1, '', 0, 'c', '09', '', '', '', 0, 1), (2, '09/12/29', 5, '', 0, 'p', '09', '', '', '', 0, 2)");
    // The entry checks first, each keeping the window open.
    services.on_modal("frmStarting", [&](forms::Form& f) {
        auto& w = prog->frmStarting;
        EXPECT_EQ(w.cmbCurrYear.items().items(), (std::vector<std::string> { "1409", "1410" }));
        w.cmbCurrYear.set_focus();
        w.cmbCurrYear.drop_down();
        w.cmbCurrYear.choose(1);
        services.answer_next(ui::ModalResult::Yes);
        f.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    std::vector<std::string> said;
    services.on_modal("frmInputStarting", [&](forms::Form& f) {
        auto& w = prog->frmInputStarting;
        w.BitBtn1.user_click();
        f.type_text("0101");
        w.BitBtn1.user_click();
        w.txtSDes.set_focus();
        f.type_text("open");
        w.BitBtn1.user_click();
        // Copied before the last click, which gets past the entry checks and adds the message
        // about the previous year.
        said = services.message_texts();
        EXPECT_TRUE(w.txtDes.focused());
        w.txtDes.set_focus();
        f.type_text("balances");
        w.BitBtn1.user_click();
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.N16.click();
    EXPECT_EQ(said, (std::vector<std::string> { tx::opening_question, tx::enter_date, tx::enter_overall_des, tx::enter_des }));
    // The state of the previous year is tested only when the filled-in voucher window is
    // confirmed, not when the year is chosen.
    EXPECT_EQ(services.last_message().text, tx::previous_not_closed);
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"syear\" = '10'"), (Rows { { "0" } }));

    // A second opening voucher for a year is refused by the choosing window.
    exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")"
         " values (1, '10/01/01', 2, '0', 0, 'o', '10', '', '', '', 0, 1)");
    services.clear_record();
    services.on_modal("frmStarting", [&](forms::Form& f) {
        auto& w = prog->frmStarting;
        w.cmbCurrYear.set_focus();
        w.cmbCurrYear.drop_down();
        w.cmbCurrYear.choose(w.cmbCurrYear.items().index_of("1410"));
        services.answer_next(ui::ModalResult::Yes);
        f.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.N16.click();
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::opening_question, tx::already_opened }));
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

// The closing and opening vouchers take the next saved number of their year, and a voucher
// being typed under that number moves off it with its lines instead of joining the voucher.
TEST_F(YearEndTest, VouchersTakeAFreeNumberAndLeaveTypedLinesAlone)
{
    switch_year("1409");
    small_book();
    // These two lines balance at 9 against 9; otherwise the closing would be refused as
    // unbalanced, headerless or not.
    line_under(5, 1, "1111, 1, 0, 0, 9, 0");
    line_under(5, 2, "3111, 1, 0, 0, 0, 9");
    close_year("1409");
    expect_no_errors();
    // Profit and loss was not posted first, so the sales and expense accounts are closed here as
    // well. Cash is still 850, not 859, so the typed lines were left out of the balances.
    EXPECT_EQ(lines_of("09", 5), (Lines { "1 1111 1 0 0 0 850", "2 3111 1 0 0 1000 0", "3 4111 1 0 0 300 0",
                                          "4 4111 2 0 0 200 0", "5 5211 1 0 0 0 150", "6 1114 1 10001 0 0 300",
                                          "7 1114 1 10002 1 0 200" }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"syear\" = '09' and \"bed\" = 9"), (Rows { { "1" } }));
    // The typed line still exists, but under a number that no header has.
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"syear\" = '09' and \"bed\" = 9 and \"s#\" in (select \"s#\" from \"hs\")"),
              (Rows { { "0" } }));

    switch_year("1410");
    // An ordinary voucher already holds number 1, so the opening voucher must take 2 instead of
    // assuming it is the year's first.
    voucher(1, "tem", { "1111, 1, 0, 0, 1, 0", "3111, 1, 0, 0, 0, 1" });
    open_year("1410");
    expect_no_errors();
    EXPECT_EQ(rows("select \"s#\", \"skind\" from \"hs\" where \"syear\" = '10' order by \"s#\""),
              (Rows { { "1", "0" }, { "2", "2" } }));
    EXPECT_EQ(lines_of("10", 2).size(), 7u);
}

// A failure in the middle of a posting leaves nothing of it: no header, no line, no log row.
TEST_F(YearEndTest, AFailedPostingLeavesNothing)
{
    switch_year("1409");
    small_book();
    fail_line_insert(2, "balances");
    close_year("1409");
    ASSERT_GE(services.messages().size(), 2u);
    EXPECT_EQ(services.last_message().text, tx::closing_failed);
    EXPECT_NE(services.messages()[services.messages().size() - 2].text.find("DbError"), std::string::npos);
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"s#\" > 4"), (Rows { { "0" } }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" > 4"), (Rows { { "0" } }));
    EXPECT_EQ(rows("select count(*) from \"transactions\" where \"des\" = '" + std::string(tx::closing_logged) + "'"), (Rows { { "0" } }));

    // The opening voucher of the next year, from a closing voucher written meanwhile.
    stop_failing();
    // Must be written before the year switch, because voucher() stores under the current year. Its
    // lines carry another description, so the failing index does not touch them.
    voucher(5, "fix", { "1111, 1, 0, 0, 0, 850", "3111, 1, 0, 0, 1000, 0", "3113, 1, 0, 0, 0, 150" });
    exec("update \"hs\" set \"skind\" = 1 where \"s#\" = 5");
    fail_line_insert(2, "balances");
    switch_year("1410");
    open_year("1410");
    EXPECT_EQ(services.last_message().text, tx::opening_failed);
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"syear\" = '10'"), (Rows { { "0" } }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"syear\" = '10'"), (Rows { { "0" } }));
    expect_no_errors();
}

// The profit-and-loss voucher counts saved vouchers only and takes the next saved number;
// a failure in its middle leaves nothing of it.
TEST_F(YearEndTest, ProfitAndLossCountsSavedVouchersAndFailsWhole)
{
    switch_year("1409");
    // Counted by mistake, this line would raise the sales balance from 300 to 1299.
    small_book();
    // Voucher 5 being typed on workstation 1: its lines are no balance yet.
    line_under(15, 1, "4111, 1, 0, 0, 0, 999");
    fail_line_insert(3, "pl");
    close_profit_and_loss("091229");
    // Here the failure surfaces as one program error, whereas a failed closing or opening reports
    // it through messages. Taking it also clears the way for the later expect_no_errors.
    ASSERT_EQ(services.take_errors().size(), 1u);
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"s#\" > 4"), (Rows { { "0" } }));
    // The range stops short of 15, where the typed line is meant to survive.
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" between 5 and 14"), (Rows { { "0" } }));

    stop_failing();
    services.clear_record();
    close_profit_and_loss("091229");
    expect_no_errors();
    // The new voucher gets number 5, not 16: the next number follows the last saved voucher, and
    // 15 has no header.
    EXPECT_EQ(lines_of("09", 5), (Lines { "1 4111 1 0 0 300 0", "2 3113 1 0 0 0 300", "3 4111 2 0 0 200 0",
                                          "4 3113 1 0 0 0 200", "5 3113 1 0 0 150 0", "6 5211 1 0 0 0 150" }));
    EXPECT_EQ(lines_of("09", 15), (Lines { "1 4111 1 0 0 0 999" }));
}

// Without profit-and-loss balances nothing can be posted; the checks name the first empty box.
TEST_F(YearEndTest, ProfitAndLossChecks)
{
    auto& sz = prog->frmSoodZiyan;
    // With no vouchers in the book there is nothing to close, so the entry group stays disabled.
    services.close_modal_with("frmSoodZiyan", ui::ModalResult::Cancel);
    sz.show_modal();
    EXPECT_EQ(sz.StringGrid1.row_count(), 1);
    EXPECT_FALSE(sz.GroupBox1.enabled());

    small_book();
    std::vector<std::string> said;
    services.on_modal("frmSoodZiyan", [&](forms::Form& f) {
        sz.btnTadil.user_click();
        // The seventh month of the Solar Hijri calendar has 30 days, so 07/31 is refused and 07/30
        // is accepted below.
        f.type_text(year() + "0731");
        f.press(forms::Key::Enter);
        EXPECT_TRUE(sz.mskDate.focused());
        // The refused date is still in the box, and typing fills free positions only, so it has to
        // be selected to be replaced.
        sz.mskDate.select_all();
        f.type_text(year() + "0730");
        f.press(forms::Key::Enter);
        sz.btnTadil.user_click();
        // Typed without setting the focus: the refusal before it has moved to the empty
        // description box, and the next click then complains about the account instead.
        f.type_text("pl");
        sz.btnTadil.user_click();
        // A code box before the general account's is refused and stays empty.
        sz.txtTafsil.set_focus();
        f.press(forms::Key::Space);
        EXPECT_TRUE(sz.txtKol.focused());
        said = services.message_texts();
        return ui::ModalResult::Cancel;
    });
    sz.show_modal();
    EXPECT_EQ(said, (std::vector<std::string> { tx::date_required, tx::date_care, tx::des_required, tx::kol_required,
                                                tx::kol_needed }));
    EXPECT_EQ(sz.txtTafsil.text(), "");
    EXPECT_EQ(rows("select count(*) from \"hs\" where \"skind\" = 5"), (Rows { { "0" } }));
    expect_no_errors();
}

}  // namespace
