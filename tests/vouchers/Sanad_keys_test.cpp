// The keys of voucher entry: the row commands, the windows they open, the key help and
// the attachments filed with a voucher.

#include "voucher_fixture.h"

#include "accounts/DesSelect_Unit.h"
#include "session/ShamsiDate.h"
#include "reports/TafsilMos_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Attachments_Unit.h"
#include "vouchers/Help_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

using voucher_test::Rows;
using voucher_test::Typist;
using voucher_test::VoucherTest;

namespace fs = std::filesystem;

namespace {

// Presses the command keys of the voucher form and checks the stored lines, the windows opened and
// the files copied. Lines are typed through Typist and stored under the number in txtSno1 before
// the voucher itself is saved, so the table can be compared with the dataset's current row in the
// middle of an entry. Answers to questions, file dialogs and modal windows are queued on services
// before the key or click that asks for them. Tests that run several cases on one form press
// Escape after each, so the next show() begins with a new voucher.
const std::string kAskDelete = "آيا واقعا قصد حذف سطر جاري را داريد";

// The account and the amount of 100 are fixed, so lines differ only by description and each adds
// 100 to what F9 has to balance.
void credit(Typist& user, const std::string& des) { user.line("3111", "1", des, "", "100"); }

class VoucherKeys : public VoucherTest {
protected:
    // Three credit lines a, b, c under the key, the grid on the line numbered 2.
    void three_lines_on_the_second(Typist& user)
    {
        user.header("0203", "head");
        credit(user, "a");
        credit(user, "b");
        credit(user, "c");
        sanad().press(forms::Key::Up);
        sanad().press(forms::Key::Up);
        ASSERT_EQ(sanad().adoqbs.field("rno").as_string(), "2");
    }
    // Ordered by row number and read from the table, so a gap or a number used twice shows in the
    // comparison.
    Rows lines() { return rows("select \"rno\", \"des\" from \"bs\" where \"s#\" = " + sanad().txtSno1.text() + " order by \"rno\""); }
    std::string cell(const char* field) { return sanad().adoqbs.field(field).as_string(); }
    // The folder of the current year. Below it each saved voucher has a folder named by its
    // number.
    fs::path attachments() { return fs::path(prog->frmPass.strDrive) / "Zoda_vusk" / "Attachments" / four_digit_year(prog->frmMain.strCurrentYear); }
};

}  // namespace

TEST_F(VoucherKeys, RowCommandsOnTheLinesUnderTheWorkingKey)
{
    // The keys start from a, b, c with the grid on b. lines is what the table must hold
    // afterwards, and deleted_logs is how many deletions the log must name.
    struct Case {
        std::string name;
        std::function<void(Typist&, TfrmSanad&, ui::ScriptedServices&)> keys;
        Rows lines;
        std::size_t deleted_logs;
    };
    const auto ctrl = forms::Shift { .ctrl = true };
    const std::vector<Case> cases = {
        { "F6 opens row 2 and moves 2 and 3 down; the row typed there stays 2",
          [](Typist& u, TfrmSanad& f, auto&) {
              // F6 turns a1 b2 c3 into a1 b3 c4 with number 2 free, and puts the cursor on column
              // 1, the general account, ready for the new row.
              f.press(forms::Key::F6);
              EXPECT_EQ(f.DBGrid1.selected_index(), 1);
              credit(u, "n");
          },
          { { "1", "a" }, { "2", "n" }, { "3", "b" }, { "4", "c" } }, 0 },
        { "Ctrl+B on the opened row brings the numbers back",
          [ctrl](Typist&, TfrmSanad& f, auto&) {
              // The opened row was never filled. Dropping it moves b from 3 back to 2 and c from 4
              // back to 3.
              f.press(forms::Key::F6);
              f.press(forms::Key::B, ctrl);
          },
          { { "1", "a" }, { "2", "b" }, { "3", "c" } }, 0 },
        { "F7 answered Yes deletes row 2 and closes the gap",
          [](Typist&, TfrmSanad& f, ui::ScriptedServices& s) {
              // F7 asks before it deletes, so the answer must be waiting when the key is pressed.
              s.answer_next(ui::ModalResult::Yes);
              f.press(forms::Key::F7);
              EXPECT_EQ(s.last_message().text, kAskDelete);
          },
          { { "1", "a" }, { "2", "c" } }, 1 },
        { "F7 answered No changes nothing",
          [](Typist&, TfrmSanad& f, ui::ScriptedServices& s) {
              s.answer_next(ui::ModalResult::No);
              f.press(forms::Key::F7);
          },
          { { "1", "a" }, { "2", "b" }, { "3", "c" } }, 0 },
        { "F7 twice never leaves two rows of one number",
          [](Typist&, TfrmSanad& f, ui::ScriptedServices& s) {
              // The first deletion removes b and renumbers c from 3 to 2. The two Ups put the grid
              // on a; deleting it moves c from 2 to 1. Had c kept a wrong number, the second round
              // would show it.
              s.answer_next(ui::ModalResult::Yes);
              f.press(forms::Key::F7);
              f.press(forms::Key::Up);
              f.press(forms::Key::Up);
              s.answer_next(ui::ModalResult::Yes);
              f.press(forms::Key::F7);
          },
          { { "1", "c" } }, 2 },
    };
    Typist user(sanad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied in each round, because the count below must cover the deletions of
        // one case only.
        exec("delete from \"transactions\"");
        show();
        three_lines_on_the_second(user);
        c.keys(user, sanad(), services);
        EXPECT_EQ(lines(), c.lines);
        // Only the two deletion texts are counted, so other entries the form may write to the log
        // do not matter.
        EXPECT_EQ(rows("select count(*) from \"transactions\" where \"des\" in ('ردیف 1 حذف شد', 'ردیف 2 حذف شد')"),
                  (Rows { { std::to_string(c.deleted_logs) } }));
        sanad().press(forms::Key::Escape);
    }
    // The loop empties the log at the start of each round, so only the last case is left: it
    // deleted row 2 first and then row 1, each logged under the number it had at that moment.
    EXPECT_EQ(rows("select \"des\" from \"transactions\" where \"des\" in ('ردیف 1 حذف شد', 'ردیف 2 حذف شد') order by \"des\" desc"), (Rows { { "ردیف 2 حذف شد" }, { "ردیف 1 حذف شد" } }));
    expect_no_errors();
}

// Insert looks to the row above for its text and falls back on the voucher's description when
// there is none. F9 then fills the amount that brings the difference to zero.
TEST_F(VoucherKeys, F9BalancesTheVoucherWithTheRowAndInsertRepeatsADescription)
{
    show();
    Typist user(sanad());
    user.header("0203", "head");
    // Insert on the first row takes the voucher's description.
    sanad().press(forms::Key::Insert);
    EXPECT_EQ(cell("des"), "head");
    // The first row was only a trial of Insert. The voucher is dropped and begun again so that it
    // leaves nothing in the totals.
    sanad().press(forms::Key::Escape);
    show();
    user.header("0203", "head");
    credit(user, "first");
    user.type_enter("1111");
    user.type_enter("1");
    sanad().press(forms::Key::Insert);
    EXPECT_EQ(cell("des"), "first");
    // Credit 100 against no debit: the row's debit takes it and the focus.
    sanad().press(forms::Key::F9);
    EXPECT_EQ(cell("bed"), "100");
    EXPECT_EQ(cell("bes"), "0");
    // Column 12 is the debit and column 13 the credit; the cursor lands on the side that received
    // the amount, so Enter can store it at once.
    EXPECT_EQ(sanad().DBGrid1.selected_index(), 12);
    user.enter();
    EXPECT_EQ(sanad().txtDiff.text(), "0");
    expect_no_errors();
}

// A stored row is already part of the totals, so F9 has to leave its own amount out before it
// works out the difference.
TEST_F(VoucherKeys, F9OnAStoredRowBalancesItAgainstTheOtherLines)
{
    show();
    Typist user(sanad());
    user.header("0203", "head");
    user.line("1111", "1", "a", "120", "");
    credit(user, "b");
    // The debit opened a row above itself: the credit of 100 is row 1.
    sanad().press(forms::Key::Up);
    sanad().press(forms::Key::Up);
    ASSERT_EQ(cell("rno"), "1");
    ASSERT_EQ(cell("des"), "b");
    // The other line is a debit of 120: the stored credit becomes 120, not the 20 the
    // totals with its own amount would give.
    sanad().press(forms::Key::F9);
    // Without the current row the others hold a debit of 120 and no credit, so the credit becomes
    // 120 and the debit 0.
    EXPECT_EQ(cell("bed"), "0");
    EXPECT_EQ(cell("bes"), "120");
    EXPECT_EQ(sanad().DBGrid1.selected_index(), 13);
    // F9 stores nothing; Enter in the amount does.
    const std::string amounts = "select \"bed\", \"bes\" from \"bs\" where \"s#\" = " + sanad().txtSno1.text() + " order by \"rno\"";
    // In row order the table still has b with its credit of 100, then a with its debit of 120.
    EXPECT_EQ(rows(amounts), (Rows { { "0", "100" }, { "120", "0" } }));
    user.enter();
    EXPECT_EQ(rows(amounts), (Rows { { "0", "120" }, { "120", "0" } }));
    EXPECT_EQ(sanad().txtDiff.text(), "0");
    expect_no_errors();
}

// F9 zeroes one amount and shuts it; walking on to the other amount must not open it again.
TEST_F(VoucherKeys, TheAmountF9ZeroedStaysShutOnItsRow)
{
    // zeroed and balanced are field names: they read the cells and also confirm which column the
    // Tab reached.
    struct Case {
        std::string name;
        std::function<void(Typist&)> earlier_lines;
        const char* zeroed;
        const char* balanced;
        std::string difference;
        forms::Shift to_zeroed;   // the Tab that walks from the balanced cell to the zeroed one
    };
    // The debit column stands just before the credit. From a balanced debit a plain Tab reaches
    // the zeroed credit; from a balanced credit it takes Shift+Tab to go back to the debit.
    const std::vector<Case> cases = {
        { "against a credit the debit takes the difference", [](Typist& u) { credit(u, "a"); }, "bes", "bed", "100", {} },
        { "against a debit the credit takes it", [](Typist& u) { u.line("1111", "1", "a", "120", ""); }, "bed", "bes", "120",
          { .shift = true } },
    };
    Typist user(sanad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        user.header("0203", "head");
        c.earlier_lines(user);
        user.type_enter("3111");
        user.type_enter("1");
        sanad().press(forms::Key::F9);
        ASSERT_EQ(cell(c.balanced), c.difference);
        ASSERT_EQ(cell(c.zeroed), "0");
        sanad().press(forms::Key::Tab, c.to_zeroed);
        // The cursor may enter the shut cell; what must fail is typing in it. Without this check
        // the 7 could land in another cell and the test would prove nothing.
        ASSERT_EQ(sanad().DBGrid1.column_field(sanad().DBGrid1.selected_index()), c.zeroed);
        user.type("7");
        EXPECT_EQ(cell(c.zeroed), "0");
        // The balanced side is compared too, so a keystroke that reached the wrong amount would
        // also be noticed.
        EXPECT_EQ(cell(c.balanced), c.difference);
        sanad().press(forms::Key::Escape);
    }
    expect_no_errors();
}

TEST_F(VoucherKeys, EachKeyOpensItsWindowOrAsksTheDesktop)
{
    // One key and the form it must show. Each window is closed with Cancel, so the same row serves
    // all the cases.
    struct Case {
        std::string name;
        forms::Key key;
        forms::Shift shift;
        const char* form;   // the window shown modally, if any
    };
    const std::vector<Case> cases = {
        { "F2 the key help", forms::Key::F2, {}, "frmHelp" },
        { "F5 the search", forms::Key::F5, {}, "frmSearch" },
        { "F11 the account turnover", forms::Key::F11, {}, "frmGardesh" },
        { "F8 the detail trial balance of two levels", forms::Key::F8, {}, "frmTafMos" },
        { "Ctrl+Insert the standard descriptions", forms::Key::Insert, { .ctrl = true }, "frmDesSelect" },
    };
    show();
    Typist user(sanad());
    user.header("0203");
    // The general and subsidiary accounts are filled in first, so the keys are pressed on a row
    // that has an account to pass on.
    user.type_enter("3111");
    user.type_enter("1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.clear_record();
        services.close_modal_with(c.form, ui::ModalResult::Cancel);
        sanad().press(c.key, c.shift);
        EXPECT_EQ(services.shown_forms(), (std::vector<std::string> { c.form }));
        // An unused script entry would mean that the expected window never opened.
        EXPECT_TRUE(services.script_done());
    }
    // The opener's run button stands while the window is up; its close puts the buttons back.
    bool sub_detail_run = false;
    // The handler runs while the window is up. The button's state has to be caught here, as it no
    // longer holds once the window is closed.
    services.on_modal("frmTafMos", [&](forms::Form& f) {
        sub_detail_run = static_cast<TfrmTafMos&>(f).btnShowRizTafMos.visible();
        return ui::ModalResult::Cancel;
    });
    sanad().press(forms::Key::F8);
    EXPECT_TRUE(sub_detail_run);
    EXPECT_EQ(prog->frmTafMos.strTafLevel, "2");
    EXPECT_EQ(prog->frmTafMos.caption(), "گزارش تراز ريزتفصيلي مستقل");

    // A chosen standard description goes into the row.
    services.on_modal("frmDesSelect", [](forms::Form& f) {
        // The handler plays the user's choice: it sets strDes and returns Ok, and the form then
        // copies the text into the current row.
        static_cast<TfrmDesSelect&>(f).strDes = "standard";
        return ui::ModalResult::Ok;
    });
    sanad().press(forms::Key::Insert, { .ctrl = true });
    // The opener passes the row's general account to the window, which is still readable after it
    // has closed.
    EXPECT_EQ(prog->frmDesSelect.KNo, "3111");
    EXPECT_EQ(cell("des"), "standard");

    // With three detail levels F8 opens nothing; Ctrl+F2 and F1 are desktop requests.
    services.clear_record();
    // The level count changes only now, after the F8 checks that need the window to open.
    prog->frmMain.intLevels = 3;
    sanad().press(forms::Key::F8);
    EXPECT_TRUE(services.shown_forms().empty());
    sanad().press(forms::Key::F2, { .ctrl = true });
    // F1 is pressed with the date box in focus. Just the end of the argument is compared, so what
    // stands before it may differ between machines.
    sanad().txtDate.set_focus();
    sanad().press(forms::Key::F1);
    ASSERT_EQ(services.desktop_requests().size(), 2u);
    EXPECT_EQ(services.desktop_requests()[0].request, ui::DesktopRequest::Calculator);
    EXPECT_EQ(services.desktop_requests()[1].request, ui::DesktopRequest::Help);
    EXPECT_TRUE(services.desktop_requests()[1].argument.ends_with("#112"));
    expect_no_errors();
}

// Reads the help grid before any window is shown, so its rows must be there without opening it.
// Row 0 is skipped as the heading; at() throws on a key that is not listed, which fails the test.
TEST_F(VoucherKeys, TheKeyHelpListsWhatTheKeysDo)
{
    const auto& grid = prog->frmHelp.grdKeys;
    std::map<std::string, std::string> listed;
    for (int row = 1; row < grid.row_count(); ++row) listed[grid.cell(0, row)] = grid.cell(1, row);
    EXPECT_EQ(listed.at("F11"), "گردش حساب");
    EXPECT_EQ(listed.at("Insert"), "درج شرح رديف بالايي در رديف جاري");
    EXPECT_EQ(listed.at("Ctrl+Insert"), "انتخاب شرح استاندار معين رديف مربوطه");
    EXPECT_EQ(listed.count("Ctrl+L"), 0u);
    // Enter closes it.
    services.on_modal("frmHelp", [](forms::Form& f) {
        // Returning the form's own modal result lets Enter do the closing, instead of a result
        // chosen by the script.
        f.press(forms::Key::Enter);
        return f.modal_result();
    });
    show();
    sanad().btnKeys.click();
    EXPECT_FALSE(prog->frmHelp.visible());
    expect_no_errors();
}

// The voucher is saved first, marked permanent directly in the table and then opened again by its
// number, so that the form reads the new mark.
TEST_F(VoucherKeys, APermanentVoucherRefusesTheRowCommands)
{
    show();
    Typist user(sanad());
    user.balanced_voucher();
    exec("update \"hs\" set \"fix\" = '" + voucher_test::kYes + "'");
    user.number("1");
    const Rows before = rows("select \"rno\", \"k#\", \"bed\", \"bes\" from \"bs\" order by \"rno\"");
    for (forms::Key key : { forms::Key::F6, forms::Key::F7, forms::Key::F9, forms::Key::Insert }) sanad().press(key);
    EXPECT_EQ(rows("select \"rno\", \"k#\", \"bed\", \"bes\" from \"bs\" order by \"rno\""), before);
    // No message at all means that F7 does not even ask its question on a permanent voucher.
    EXPECT_TRUE(services.messages().empty());
    expect_no_errors();
}

// Files are attached before the voucher has its final number. They wait in the year's folder and
// are filed under the number given at the save, here 2, because 1 was taken in the meantime.
TEST_F(VoucherKeys, AttachmentsAreFiledByYearAndTheNumberTheSaveGives)
{
    const fs::path source = fs::path(prog->frmPass.strDrive) / "scan.pdf";
    std::ofstream(source) << "scan";
    show();
    Typist user(sanad());
    // A number is saved meanwhile by someone else: the voucher will not get the one shown.
    exec("insert into \"hs\" (\"s#\", \"syear\", \"atf\") values (1, '" + prog->frmMain.strCurrentYear + "', 1)");
    services.answer_open(source.string());
    sanad().btnAttach.click();
    // A file that is not there is named, and nothing else is copied.
    services.answer_open((fs::path(prog->frmPass.strDrive) / "gone.pdf").string());
    sanad().btnAttach.click();
    EXPECT_EQ(services.last_message().text, "اين فايل ضميمه نشد:\n" + (fs::path(prog->frmPass.strDrive) / "gone.pdf").string());
    user.balanced_voucher();
    EXPECT_TRUE(fs::exists(attachments() / "2" / "scan.pdf"));
    EXPECT_FALSE(fs::exists(attachments() / "1"));
    // Exactly one entry, the folder 2, may remain: the place where the files waited must be gone
    // after the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(attachments()), fs::directory_iterator {}), 1);

    // Voucher 2 shows its file; voucher 1 has none and offers to add some.
    services.on_modal("frmAttachments", [](forms::Form&) { return ui::ModalResult::Cancel; });
    user.number("2");
    sanad().lblAttach.click();
    EXPECT_EQ(prog->frmAttachments.lstFiles.items().text(), "scan.pdf\r\n");
    // The No is queued for the offer that voucher 1 makes when its attachments are asked for;
    // refusing it must not create an empty folder.
    services.answer_next(ui::ModalResult::No);
    user.number("1");
    sanad().lblAttach.click();
    EXPECT_EQ(services.last_message().text, "هيچ ضميمه اي براي اين سند ذخيره نشده است. آيا ميخواهيد فايل هاي ضميمه را ذخيره کنيد");
    EXPECT_FALSE(fs::exists(attachments() / "1"));
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

// Before the save the attached file already takes one entry in the year's folder, and Escape has
// to remove it along with the voucher.
TEST_F(VoucherKeys, TheFilesOfADiscardedVoucherGoWithIt)
{
    const fs::path source = fs::path(prog->frmPass.strDrive) / "scan.pdf";
    std::ofstream(source) << "scan";
    show();
    services.answer_open(source.string());
    sanad().btnAttach.click();
    ASSERT_EQ(std::distance(fs::directory_iterator(attachments()), fs::directory_iterator {}), 1);
    sanad().press(forms::Key::Escape);
    // directory_iterator throws when its folder does not exist, so the year's folder itself must
    // still be there after the Escape.
    EXPECT_EQ(std::distance(fs::directory_iterator(attachments()), fs::directory_iterator {}), 0);
    expect_no_errors();
}

// The voucher without files offers to add some; one choice of the dialog brings several.
TEST_F(VoucherKeys, SeveralFilesAreAttachedInOneChoice)
{
    const fs::path drive = prog->frmPass.strDrive;
    std::ofstream(drive / "a.pdf") << "scan";
    std::ofstream(drive / "b.jpg") << "photo";
    show();
    Typist user(sanad());
    // Two answers are queued in the order they are used: Yes to the offer, then the files for the
    // dialog that follows.
    services.answer_next(ui::ModalResult::Yes);
    // The missing file stands between two real ones, so b.jpg is copied only if the loop carries
    // on after the failure.
    services.answer_open_files({ (drive / "a.pdf").string(), (drive / "gone.pdf").string(), (drive / "b.jpg").string() });
    sanad().lblAttach.click();
    ASSERT_EQ(services.dialogs().size(), 1u);
    EXPECT_EQ(services.dialogs()[0].kind, ui::ScriptedServices::DialogKind::OpenFiles);
    // The file that is not there is named; the two beside it are copied all the same.
    EXPECT_EQ(services.last_message().text, "اين فايل ضميمه نشد:\n" + (drive / "gone.pdf").string());
    user.balanced_voucher();
    std::vector<std::string> filed;
    for (const auto& entry : fs::directory_iterator(attachments() / "1")) filed.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(filed.begin(), filed.end());
    EXPECT_EQ(filed, (std::vector<std::string> { "a.pdf", "b.jpg" }));

    // A cancelled dialog copies nothing.
    services.clear_record();
    // An empty list stands for a cancelled dialog. The record was cleared just before, or the
    // message about gone.pdf would still be counted.
    services.answer_open_files({});
    sanad().btnAttach.click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(attachments() / "1"), fs::directory_iterator {}), 2);
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}
