/*
 * Plays a user entering vouchers in the TfrmSanad window and checks the stored rows along the way.
 * Lines go into bs as soon as they are typed, under a working key made of the workstation number
 * and the next voucher number; F10 writes the header to hs and moves the lines to the real number.
 * Discarding a voucher has to remove the lines kept under its working key. Typist supplies the
 * keystrokes, services holds the queued answers and the last message, and rows and exec reach the
 * tables directly. An answer must be queued before the action that raises its prompt.
 */
#include "voucher_fixture.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

using voucher_test::kYes;
using voucher_test::Rows;
using voucher_test::Typist;
using voucher_test::VoucherTest;

namespace {

const std::string kStored1 = std::string("ردیف ") + "1" + " ثبت شد";
const std::string kBadDate = "تاريخ نادرست است";
const std::string kUnbalanced = "تفاضل بدهکار و بستانکار در سند مخالف صفر مي باشد، لذا اين سند بصورت سند ناقص ذخيره خواهد شد. آيا مطمئن به ذخيره اين سند هستيد";
const std::string kPermanent = "اين سند قطعي شده و به هيچ وجه قابل تغيير نمي باشد";
const std::string kSaveOnClose = "آيا مايل به ذخيره اين سند هستيد";
const std::string kNeedKol = "...برای انتخاب معین ، انتخاب کل ضروری است";
const std::string kDebitSide = "بدهـــــــکار";

}  // namespace

TEST_F(VoucherTest, TypedLinesAreStoredAtOnceAndF10SavesThemUnderTheNextNumber)
{
    show();
    EXPECT_EQ(sanad().txtSno.text(), "1");
    EXPECT_EQ(sanad().txtSno1.text(), "11");   // workstation 1, next voucher 1
    EXPECT_EQ(sanad().txtAtf.text(), "1");
    Typist user(sanad());
    // The year is fixed by the edit mask, so the four digits are month and day: 0203 is stored as
    // 05/02/03.
    user.header("0203", "opening cash");
    user.line("1111", "1", "cash in", "1500000", "");
    // Stored as line 1, then moved down by the row opened above it.
    EXPECT_EQ(rows("select \"s#\", \"k#\", \"m#\", \"t#1\", \"des\", \"bed\", \"bes\", \"syear\", \"edate\", \"rno\", \"ch#\", \"bank\" from \"bs\""),
              (Rows { { "11", "1111", "1", "0", "cash in", "1500000", "0", "05", "  /  /  ", "2", "", "" } }));
    EXPECT_EQ(sanad().txtShowBed.text(), prog->frmMain.Hundreds("1500000"));
    EXPECT_EQ(sanad().lblSide.caption(), kDebitSide);
    EXPECT_EQ(sanad().DBGrid1.selected_index(), 1);   // a new row, on its general account

    user.line("3111", "1", "capital", "", "1500000");
    // The newest line is on top: the credit was typed second yet has rno 1.
    EXPECT_EQ(rows("select \"rno\", \"k#\", \"bed\", \"bes\" from \"bs\" where \"s#\" = 11 order by \"rno\""),
              (Rows { { "1", "3111", "0", "1500000" }, { "2", "1111", "1500000", "0" } }));
    EXPECT_EQ(sanad().txtDiff.text(), "0");
    user.f10();
    expect_no_errors();
    // tem marks a balanced voucher and ufix an incomplete one; here 1500000 stands on both sides,
    // so tem is set and ufix left empty.
    EXPECT_EQ(rows("select \"s#\", \"sdate\", \"skind\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\" from \"hs\""),
              (Rows { { "1", "05/02/03", "0", "opening cash", "05", "", kYes, "", "0", "1" } }));
    EXPECT_EQ(rows("select \"s#\", count(*) from \"bs\" group by \"s#\""), (Rows { { "1", "2" } }));
    EXPECT_EQ(rows("select \"des\", \"s#\", \"sysid\" from \"transactions\" order by \"id\""),
              (Rows { { kStored1, "1", "1" }, { kStored1, "1", "1" } }));
    // The window has moved on to the next voucher with an empty grid.
    EXPECT_EQ(sanad().txtSno.text(), "2");
    EXPECT_EQ(sanad().txtSno1.text(), "12");
    EXPECT_EQ(sanad().adoqbs.record_count(), 1);
    EXPECT_EQ(sanad().txtAtf.text(), "2");
}

TEST_F(VoucherTest, AnUnbalancedVoucherIsSavedIncompleteOnlyWhenTheUserAgrees)
{
    show();
    Typist user(sanad());
    user.header("0203");
    user.line("1111", "1", "half", "700", "");
    // A refusal must leave the line under its working key 11, so that the second F10 can still
    // save the same voucher.
    services.answer_next(ui::ModalResult::No);
    user.f10();
    EXPECT_EQ(services.last_message().text, kUnbalanced);
    EXPECT_TRUE(rows("select * from \"hs\"").empty());
    EXPECT_EQ(rows("select \"s#\" from \"bs\""), (Rows { { "11" } }));
    services.answer_next(ui::ModalResult::Yes);
    user.f10();
    expect_no_errors();
    EXPECT_EQ(rows("select \"s#\", \"ufix\", \"tem\" from \"hs\""), (Rows { { "1", kYes, "" } }));
    EXPECT_EQ(rows("select \"s#\" from \"bs\""), (Rows { { "1" } }));
}

TEST_F(VoucherTest, ClosingWithoutF10LeavesNoLines)
{
    show();
    Typist user(sanad());
    user.header("0203");
    user.line("1111", "1", "a", "100", "");
    // Cancel at the close prompt keeps the window and the line; No discards it.
    services.answer_next(ui::ModalResult::Cancel);
    sanad().close();
    EXPECT_TRUE(sanad().visible());
    EXPECT_EQ(services.last_message().text, kSaveOnClose);
    EXPECT_EQ(rows("select count(*) from \"bs\""), (Rows { { "1" } }));
    services.answer_next(ui::ModalResult::No);
    sanad().close();
    EXPECT_FALSE(sanad().visible());
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" is not null"), (Rows { { "0" } }));

    // Escape closes without asking and discards as well.
    show();
    user.header("0203");
    user.line("1111", "1", "b", "100", "");
    sanad().press(forms::Key::Escape);
    EXPECT_FALSE(sanad().visible());
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" is not null"), (Rows { { "0" } }));
    EXPECT_TRUE(rows("select * from \"hs\"").empty());
    // working_keys must be empty as well, or the key of a closed window would stay behind.
    EXPECT_TRUE(rows("select * from \"working_keys\"").empty());
    expect_no_errors();
}

TEST_F(VoucherTest, ALoadedVoucherIsEditedAndSavedUnderItsOwnNumber)
{
    show();
    Typist user(sanad());
    user.header("0203", "first");
    user.line("1111", "1", "a", "100", "");
    user.line("3111", "1", "b", "", "100");
    user.f10();
    // Loading by number: the header, the lines and the totals come back.
    sanad().txtSno.set_text("1");
    EXPECT_EQ(sanad().txtSno1.text(), "1");
    EXPECT_EQ(sanad().txtSDes.text(), "first");
    EXPECT_EQ(sanad().txtDate.text(), "05/02/03");
    EXPECT_EQ(sanad().adoqbs.record_count(), 2);
    EXPECT_EQ(sanad().txtSumBed.text(), "100");
    // A line added to a stored voucher updates its state at once.
    sanad().adoqbs.last();
    sanad().adoqbs.append();
    sanad().DBGrid1.set_focus();
    sanad().DBGrid1.set_selected_index(1);
    user.line("5111", "2", "rent", "40", "");
    // The added 40 makes debit 140 against credit 100, so the saved header turns incomplete before
    // F10 is pressed.
    EXPECT_EQ(rows("select \"ufix\", \"tem\" from \"hs\""), (Rows { { kYes, "" } }));
    sanad().txtSDes.set_focus();
    sanad().txtSDes.select_all();
    user.type("edited");
    services.answer_next(ui::ModalResult::Yes);
    user.f10();
    expect_no_errors();
    EXPECT_EQ(rows("select \"s#\", \"sdes\", \"ufix\", \"atf\" from \"hs\""), (Rows { { "1", "edited", kYes, "1" } }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" = 1"), (Rows { { "3" } }));
    EXPECT_EQ(sanad().txtSno.text(), "2");
}

TEST_F(VoucherTest, APermanentVoucherRefusesEveryEdit)
{
    show();
    Typist user(sanad());
    user.header("0203", "kept");
    user.line("1111", "1", "a", "100", "");
    user.line("3111", "1", "b", "", "100");
    user.f10();
    // The flag is set in the table, not through the window, and before the voucher is loaded,
    // since loading is what locks the grid and the description box.
    exec("update \"hs\" set \"fix\" = '" + kYes + "'");
    const Rows lines_before = rows("select * from \"bs\" order by \"rno\"");
    const Rows header_before = rows("select * from \"hs\"");

    sanad().txtSno.set_text("1");
    EXPECT_TRUE(sanad().DBGrid1.read_only());
    EXPECT_FALSE(sanad().txtSDes.enabled());
    sanad().DBGrid1.set_focus();
    // Column 12 is the debit amount; the typed 999 would show up in bs if the lock failed.
    sanad().DBGrid1.set_selected_index(12);
    user.type_enter("999");
    user.f10();
    EXPECT_EQ(services.last_message().text, kPermanent);
    EXPECT_EQ(rows("select * from \"bs\" order by \"rno\""), lines_before);
    EXPECT_EQ(rows("select * from \"hs\""), header_before);
    expect_no_errors();
}

TEST_F(VoucherTest, BadInputIsRefusedAndNothingIsStoredHalf)
{
    show();
    Typist user(sanad());
    // A date that fails the test is refused and emptied.
    sanad().txtDate.set_focus();
    // 1331 reads as month 13, day 31; after the refusal just the fixed year is left in the mask.
    user.type_enter("1331");
    EXPECT_EQ(services.last_message().text, kBadDate);
    EXPECT_EQ(sanad().txtDate.text(), "05/  /  ");
    user.header("0203");
    auto& grid = sanad().DBGrid1;
    // Letters never reach a code cell; a code the chart lacks is emptied and keeps the focus.
    user.type("11a");
    EXPECT_EQ(sanad().adoqbs.field("k#").as_string(), "11");
    user.enter();
    EXPECT_EQ(grid.selected_index(), 1);
    EXPECT_EQ(sanad().adoqbs.field("k#").as_string(), "");
    user.type_enter("9999");
    EXPECT_EQ(grid.selected_index(), 1);
    EXPECT_EQ(sanad().adoqbs.field("k#").as_string(), "");
    // A subsidiary code that its general account does not hold.
    user.type_enter("1111");
    user.type_enter("2");
    EXPECT_EQ(grid.selected_index(), 2);
    EXPECT_EQ(sanad().adoqbs.field("m#").as_string(), "");
    user.type_enter("1");
    // A description stops at its column's length; an amount at 18 digits.
    user.type_enter(std::string(160, 'd'));
    EXPECT_EQ(sanad().adoqbs.field("des").as_string(), std::string(150, 'd'));
    // 25 nines are cut to 18, which still fits a signed 64-bit integer; 19 nines would not.
    user.type(std::string(25, '9'));
    EXPECT_EQ(sanad().adoqbs.field("bed").as_string(), std::string(18, '9'));
    user.enter();
    EXPECT_EQ(rows("select \"des\", \"bed\" from \"bs\""), (Rows { { std::string(150, 'd'), std::string(18, '9') } }));
    // Typing into the subsidiary column before a general account is there.
    grid.set_selected_index(2);
    user.type("1");
    EXPECT_EQ(services.last_message().text, kNeedKol);
    EXPECT_EQ(grid.selected_index(), 1);
    expect_no_errors();
}

TEST_F(VoucherTest, AnOverLongChequeNumberIsCutAtItsColumnAsItIsTyped)
{
    show();
    Typist user(sanad());
    user.header("0203");
    user.type_enter("1113");   // the receivable cheque account opens the cheque panel
    EXPECT_TRUE(sanad().pnlEDate.visible());
    EXPECT_TRUE(sanad().txtCHNo.focused());
    user.type(std::string(16, '7'));
    EXPECT_EQ(sanad().txtCHNo.text(), std::string(15, '7'));
    // The panel took the focus, so the grid needs it back before the subsidiary code is typed.
    sanad().DBGrid1.set_focus();
    user.type_enter("1");
    user.type_enter("cheque");
    // The handler has to be registered before the amount is typed. Cancelling frmPeygiri leaves
    // the alarm date and text empty, and the line is stored all the same.
    services.on_modal("frmPeygiri", [](forms::Form&) { return ui::ModalResult::Cancel; }, true);
    user.type_enter("500");
    EXPECT_EQ(rows("select \"k#\", \"ch#\", \"alarmdate\", \"alarmdes\" from \"bs\""),
              (Rows { { "1113", std::string(15, '7'), "  /  /  ", "" } }));
    expect_no_errors();
}

// Every cell a line is typed in, typed or pasted past what its column holds: the cell is
// cut there and the voucher is saved with no box on the way.
TEST_F(VoucherTest, EveryCellOfALineStopsAtItsColumnTypedOrPasted)
{
    // The chart gets accounts with nine-digit codes, so a code cut to nine digits is one that
    // exists and Enter accepts it.
    const std::string code(9, '8');
    exec("insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (" + code + ", 'long', 1, 1)");
    exec("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") values (" +
         code + ", 'long', " + code + ", 'ندارد', 0, 1, 0)");
    const std::string amount(18, '9');
    // 150 characters but more bytes, since the three Arabic-script letters take two bytes each in
    // UTF-8: a limit counted in bytes would cut it short.
    const std::string des = "شرح" + std::string(147, 'd');
    struct Cell {
        const char* field;
        std::string put, cut;
    };
    // The debit line ends at bed: once an amount is there, Enter closes the line. The credit line
    // has to pass an empty bed, stored as 0, to reach bes.
    const Cell debit[] = {
        { "k#", code + "8", code },
        { "m#", code + "85", code },
        { "des", des + "بيشتر", des },
        { "bed", amount + "9", amount },
    };
    const Cell credit[] = {
        { "k#", "3111", "3111" },
        { "m#", "1", "1" },
        { "des", des + "d", des },
        { "bed", "", "0" },
        { "bes", amount + "99", amount },
    };
    show();
    Typist user(sanad());
    for (const bool pasted : { false, true }) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        user.header("0203");
        // Read before the lines are typed, because F10 replaces it; it also differs between the
        // two rounds, as the first one saves a voucher.
        const std::string key = sanad().txtSno1.text();
        for (const auto& line : { std::vector<Cell>(std::begin(debit), std::end(debit)),
                                  std::vector<Cell>(std::begin(credit), std::end(credit)) }) {
            for (const Cell& cell : line) {
                SCOPED_TRACE(cell.field);
                if (pasted) sanad().insert_text(cell.put);
                else user.type(cell.put);
                // An empty bed has nothing to compare yet; its 0 is checked in the stored row
                // below.
                if (!cell.put.empty()) {
                    EXPECT_EQ(sanad().adoqbs.field(cell.field).as_string(), cell.cut);
                }
                user.enter();
            }
        }
        EXPECT_EQ(rows("select \"k#\", \"m#\", \"des\", \"bed\", \"bes\" from \"bs\" where \"s#\" = " + key +
                       " order by \"bes\""),
                  (Rows { { code, code, des, amount, "0" }, { "3111", "1", des, "0", amount } }));
        user.f10();
        EXPECT_NE(sanad().txtSno1.text(), key) << "saved, and the next voucher begun";
    }
    expect_no_errors();
}

TEST_F(VoucherTest, TheWorkingKeyIsTheWorkstationFollowedByTheNextNumber)
{
    for (int s = 1; s <= 6; ++s)
        exec("insert into \"hs\" (\"s#\", \"syear\", \"atf\") values (" + std::to_string(s) + ", '05', " + std::to_string(s) + ")");
    // Six vouchers make 7 the next number, and the workstation 12 in front gives 127. The id has
    // to be set before show, after which the key is already in the box.
    prog->frmPass.userID = 12;
    show();
    EXPECT_EQ(sanad().txtSno.text(), "7");
    EXPECT_EQ(sanad().txtSno1.text(), "127");
    Typist user(sanad());
    user.header("0203");
    user.line("1111", "1", "a", "5", "");
    user.line("3111", "1", "b", "", "5");
    EXPECT_EQ(rows("select distinct \"s#\" from \"bs\""), (Rows { { "127" } }));
    user.f10();
    EXPECT_EQ(rows("select distinct \"s#\" from \"bs\""), (Rows { { "7" } }));
    EXPECT_EQ(rows("select \"atf\" from \"hs\" where \"s#\" = 7"), (Rows { { "7" } }));
    expect_no_errors();
}

struct MaskCase {
    std::string year;
    std::string mask;
};

class DateMask : public VoucherTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(DateMask, FixesTheYearDigits)
{
    prog->frmMain.strCurrentYear = GetParam().year;
    sanad().Build_editmask();
    EXPECT_EQ(sanad().txtDate.edit_mask(), GetParam().mask);
}

// In an edit mask 0 and 9 are digit placeholders, so those year digits need a backslash to stay
// literal: 89 becomes 8\9, 90 becomes \9\0, and 45 needs none. The source doubles each backslash
// for C++.
INSTANTIATE_TEST_SUITE_P(Years, DateMask,
                         ::testing::Values(MaskCase { "89", "!8\\9/99/00;1;_" }, MaskCase { "00", "!\\0\\0/99/00;1;_" },
                                           MaskCase { "90", "!\\9\\0/99/00;1;_" }, MaskCase { "09", "!\\0\\9/99/00;1;_" },
                                           MaskCase { "45", "!45/99/00;1;_" }));

TEST(VoucherDate, ValidityFollowsMonthAndDay)
{
    // Months 1 to 6 run to day 31 and months 7 to 12 to day 30, so 06/31 passes while 07/31 fails.
    // A month or day padded with a blank, such as the 5 and 1 here, counts as a number, but wholly
    // blank or mixed parts do not.
    const std::vector<std::pair<std::string, bool>> cases = {
        { "89/07/31", false }, { "89/12/31", false }, { "89/06/31", true }, { "89/12/30", true },
        { "89/00/10", false }, { "89/13/01", false }, { "89/  /  ", false }, { "89/ 5/ 1", true },
        { "89/1a/01", false }, { "", false },
    };
    for (const auto& [date, valid] : cases) EXPECT_EQ(TfrmSanad::if_Date_valid(date), valid) << date;
}

namespace {

const std::string kReallySave = "آيا واقعاً قصد ثبت سند را داريد";

// One way for a save begun at the close prompt to stop: whether a date is typed, the answers
// queued for the prompts that follow, and the message expected last.
struct CloseStop {
    std::string name;
    bool dated;
    std::vector<ui::ModalResult> answers;   // after the close prompt's Yes
    std::string last;
};

}  // namespace

TEST_F(VoucherTest, ASaveFromTheClosePromptThatStopsKeepsTheWindowAndItsLines)
{
    const std::vector<CloseStop> cases = {
        { "no date", false, {}, kBadDate },
        { "not confirmed", true, { ui::ModalResult::No }, kReallySave },
        { "unbalanced, not saved", true, { ui::ModalResult::Yes, ui::ModalResult::No }, kUnbalanced },
    };
    Typist user(sanad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        if (c.dated) user.header("0203");
        else sanad().DBGrid1.click_cell(0, 1);
        user.line("1111", "1", c.name, "100", "");
        // Queue order is prompt order: this Yes answers the close prompt, and the case's own
        // answers follow it.
        services.answer_next(ui::ModalResult::Yes);
        for (auto answer : c.answers) services.answer_next(answer);
        sanad().close();
        EXPECT_TRUE(sanad().visible());
        EXPECT_EQ(services.last_message().text, c.last);
        // The key is 11 in each round, since Escape at the end discards the lines and nothing was
        // saved to use up number 1.
        EXPECT_EQ(rows("select \"des\" from \"bs\" where \"s#\" = 11"), (Rows { { c.name } }));
        EXPECT_TRUE(rows("select * from \"hs\"").empty());
        sanad().press(forms::Key::Escape);
    }
    // Once the date is there the same close saves the voucher.
    show();
    user.header("0203");
    user.line("1111", "1", "kept", "100", "");
    user.line("3111", "1", "kept", "", "100");
    // One Yes is for the close prompt and one for the confirmation; balanced at 100 on both sides,
    // the voucher raises no third prompt.
    services.answer_next(ui::ModalResult::Yes);
    services.answer_next(ui::ModalResult::Yes);
    sanad().close();
    EXPECT_FALSE(sanad().visible());
    EXPECT_EQ(rows("select \"s#\", \"tem\" from \"hs\""), (Rows { { "1", kYes } }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"s#\" = 1"), (Rows { { "2" } }));
    expect_no_errors();
}

TEST_F(VoucherTest, EveryStoredChangeOfASavedVoucherWritesItsState)
{
    show();
    Typist user(sanad());
    user.balanced_voucher();
    user.number("1");
    ASSERT_EQ(sanad().txtSno1.text(), "1");
    // The grid lists by rno from row 0, so the debit line's rno tells which row to click.
    const int debit_row = rows("select \"rno\" from \"bs\" where \"des\" = 'a'")[0][0] == "1" ? 0 : 1;
    struct Change {
        std::string debit;
        std::string ufix, tem;
    };
    // Against the credit of 100, a debit of 70 makes the voucher incomplete and 100 balances it
    // again; the header must follow both times without F10.
    const std::vector<Change> changes = { { "70", kYes, "" }, { "100", "", kYes } };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.debit);
        sanad().DBGrid1.click_cell(debit_row, 12);
        user.type_enter(c.debit);
        EXPECT_EQ(rows("select \"bed\" from \"bs\" where \"des\" = 'a'"), (Rows { { c.debit } }));
        EXPECT_EQ(rows("select \"ufix\", \"tem\" from \"hs\""), (Rows { { c.ufix, c.tem } }));
    }
    expect_no_errors();
}

TEST_F(VoucherTest, ANewVoucherLeftToLookAtAStoredOneIsDiscardedOnEscape)
{
    show();
    Typist user(sanad());
    user.balanced_voucher();
    user.header("0203");
    user.line("1111", "1", "left", "100", "");
    ASSERT_EQ(rows("select count(*) from \"bs\" where \"s#\" = 12"), (Rows { { "1" } }));
    // Loading voucher 1 takes the window off key 12, so Escape must still find and delete the line
    // left there.
    user.number("1");
    EXPECT_EQ(sanad().txtSDes.text(), "");
    sanad().press(forms::Key::Escape);
    EXPECT_FALSE(sanad().visible());
    EXPECT_EQ(rows("select \"s#\", count(*) from \"bs\" group by \"s#\""), (Rows { { "1", "2" } }));
    EXPECT_TRUE(rows("select * from \"working_keys\"").empty());
    show();
    EXPECT_EQ(sanad().adoqbs.record_count(), 1);   // only the empty row
    EXPECT_EQ(sanad().txtSumBed.text(), "0");
    expect_no_errors();
}

TEST_F(VoucherTest, TheNumberBoxTakesWholeNumbersOnlyAndShowsTheNextForOneBeyond)
{
    show();
    Typist user(sanad());
    user.balanced_voucher("first");
    struct Typed {
        std::string text;
        std::string shown;   // the number box afterwards
        std::string key;
    };
    // The cases run in order on one window, so each begins with the key the one before left: x
    // keeps key 12 from the 9.
    const std::vector<Typed> cases = {
        { "9", "2", "12" },   // past the next number: a new voucher, and its number
        { "x", "x", "12" },   // letters load nothing
        { "1x", "1x", "1" },  // the 1 loaded voucher 1; the letter changes nothing
        { "1", "1", "1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        user.number(c.text);
        EXPECT_EQ(sanad().txtSno.text(), c.shown);
        EXPECT_EQ(sanad().txtSno1.text(), c.key);
    }
    EXPECT_EQ(sanad().txtSDes.text(), "first");
    expect_no_errors();
}

TEST_F(VoucherTest, TheVoucherDescriptionStopsAtItsColumnsWidth)
{
    show();
    Typist user(sanad());
    const std::string word = "شرح";   // three letters, each more than one byte
    std::string typed;
    // 510 letters are typed and 500 kept: 166 full words make 498, and two letters of the next
    // fill the rest. The limit counts letters, not bytes.
    for (int i = 0; i < 170; ++i) typed += word;
    sanad().txtDate.set_focus();
    user.type_enter("0203");
    user.enter();
    user.type_enter(typed);
    std::string kept;
    for (int i = 0; i < 166; ++i) kept += word;
    kept += "شر";
    EXPECT_EQ(sanad().txtSDes.text(), kept);
    user.line("1111", "1", "a", "100", "");
    user.line("3111", "1", "b", "", "100");
    user.f10();
    EXPECT_EQ(rows("select \"sdes\" from \"hs\""), (Rows { { kept } }));
    expect_no_errors();
}
