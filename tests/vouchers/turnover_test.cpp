/*
 * Checks the account turnover window: a kol and, if wanted, deeper codes are entered, and the
 * window shows debit, credit and their difference for the current year. Lines are written to the
 * tables first, either directly or by typing a voucher, and the figures are then read back from
 * the boxes. Typed text goes to whichever control has the focus, so the steps depend on where
 * Enter leaves it. The last test reaches this window and the search window by keys from the
 * voucher being typed.
 */
#include "browse_fixture.h"

#include "vouchers/BrowseTexts.h"
#include "session/main_Unit.h"
#include "vouchers/Gardesh_Unit.h"
#include "vouchers/Search_Unit.h"

namespace {

using browse_test::BrowseTest;

class TurnoverTest : public BrowseTest {
protected:
    TfrmGardesh& g() { return prog->frmGardesh; }
    // Runs `act` while the window is up, then closes it. The handler has to be in place before
    // show_modal, and errors are checked after each opening.
    void open(const std::function<void(TfrmGardesh&)>& act)
    {
        services.on_modal("frmGardesh", [&](forms::Form&) {
            act(g());
            return ui::ModalResult::Cancel;
        });
        g().show_modal();
        expect_no_errors();
    }
    void type_enter(const std::string& text)
    {
        g().type_text(text);
        g().press(forms::Key::Enter);
    }
};

TEST_F(TurnoverTest, TurnoverIsTheSumOfTheAccountsLinesOfTheYear)
{
    header(1, year(), "");
    add({ 1, year(), 1, 1113, 1, "", 1'000'000, 0 });
    add({ 1, year(), 2, 1113, 1, "", 400'000, 0 });
    add({ 1, year(), 3, 1113, 1, "", 0, 500'000 });
    add({ 1, year(), 4, 1111, 1, "", 0, 1'000'000 });
    // A voucher still being typed counts under its working key; another year does not.
    add({ 900, year(), 1, 1113, 1, "", 100'000, 0 });
    header(1, "99", "");
    add({ 1, "99", 1, 1113, 1, "", 9, 0 });
    // Works out the balance straight from the table as a check on the data: 1,000,000 + 400,000 +
    // 100,000 - 500,000 = 1,000,000. The 9 of year 99 is left out.
    const auto sum = rows("select sum(\"bed\") - sum(\"bes\") from \"bs\" where \"syear\" = '" + year() + "' and \"k#\" = 1113");
    ASSERT_EQ(sum[0][0], "1000000");

    open([&](TfrmGardesh& f) {
        ASSERT_TRUE(f.cmbKNo.focused());
        type_enter("1113");
        EXPECT_EQ(f.cmbKName.text(), "اسناد دريافتني");
        EXPECT_TRUE(f.cmbMNo.focused());
        f.btnShow.user_click();
        // The debit side includes the 100,000 of working key 900, giving 1,500,000. The result is
        // the difference from the credit side, 1,000,000.
        EXPECT_EQ(f.txtBed.text(), "1'500'000");
        EXPECT_EQ(f.txtBes.text(), "500'000");
        EXPECT_EQ(f.txtResult.text(), "1'000'000");
        EXPECT_EQ(f.Label7.caption(), turnover_texts::debit_side);
        EXPECT_EQ(f.txtResult.font_color(), forms::clRed);
        // Show hands the focus back to the kol box, so the next account can be typed at once. The
        // steps below rely on this and select the old number so that typing replaces it.
        EXPECT_TRUE(f.cmbKNo.focused());

        // The credit side, narrowed to the subsidiary account.
        f.cmbKNo.select_all();
        type_enter("1111");
        type_enter("1");
        f.btnShow.user_click();
        // 1111/1 has 1,000,000 on the credit side and no debit. The result carries no minus sign;
        // the caption and the colour tell which side it is on.
        EXPECT_EQ(f.txtResult.text(), "1'000'000");
        EXPECT_EQ(f.Label7.caption(), turnover_texts::credit_side);
        EXPECT_EQ(f.txtResult.font_color(), forms::clGreen);

        // An account without lines: nothing on either side.
        f.cmbKNo.select_all();
        type_enter("5111");
        f.btnShow.user_click();
        EXPECT_EQ(f.txtBed.text(), "0");
        EXPECT_EQ(f.txtResult.text(), "0");
        EXPECT_EQ(f.Label7.caption(), "");
    });
}

// Another kol picked from either list clears the previous account's sums, as typing does.
TEST_F(TurnoverTest, AnotherKolFromTheListsClearsTheSumsShown)
{
    header(1, year(), "");
    add({ 1, year(), 1, 1113, 1, "", 700'000, 0 });
    add({ 1, year(), 2, 1111, 1, "", 0, 700'000 });
    // Pointers to members, so the same steps run on either list of the form.
    const std::pair<const char*, forms::ComboBox TfrmGardesh::*> lists[] = {
        { "the number list", &TfrmGardesh::cmbKNo },
        { "the title list", &TfrmGardesh::cmbKName },
    };
    for (const auto& [name, list] : lists) {
        SCOPED_TRACE(name);
        // `list = list` makes an ordinary variable of the structured binding, which a C++17 lambda
        // cannot capture as it stands.
        open([&, list = list](TfrmGardesh& f) {
            type_enter("1113");
            f.btnShow.user_click();
            ASSERT_EQ(f.txtResult.text(), "700'000");
            forms::ComboBox& box = f.*list;
            // The position is found in the number list and used on the title list as well, so both
            // have to hold the accounts in the same order.
            box.choose(f.cmbKNo.items().index_of("1111"));
            EXPECT_EQ(f.cmbKNo.text(), "1111");
            // Read before Show is clicked: the 700,000 of 1113 must not stand beside the number
            // 1111. The click afterwards brings in the 700,000 credit of 1111.
            EXPECT_EQ(f.txtBed.text(), "0");
            EXPECT_EQ(f.txtBes.text(), "0");
            EXPECT_EQ(f.txtResult.text(), "0");
            EXPECT_EQ(f.Label7.caption(), "");
            f.btnShow.user_click();
            EXPECT_EQ(f.txtBes.text(), "700'000");
        });
    }
}

TEST_F(TurnoverTest, UnknownKolGivesNoTitleAndKeepsTheFocus)
{
    open([&](TfrmGardesh& f) {
        // A valid kol first fills the subsidiary list, so that finding it empty after 9999 shows
        // it was cleared. The rejected number stays selected, ready to be overtyped.
        type_enter("1113");
        EXPECT_GT(f.cmbMNo.items().count(), 0);
        f.cmbKNo.set_focus();
        f.cmbKNo.select_all();
        type_enter("9999");
        EXPECT_EQ(f.cmbKName.text(), "");
        EXPECT_EQ(f.cmbMNo.items().count(), 0);
        EXPECT_TRUE(f.cmbKNo.focused());
        EXPECT_EQ(f.cmbKNo.sel_text(), "9999");
    });
}

TEST_F(TurnoverTest, DetailLevelsDecideWhereEnterGoes)
{
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (5, 'علي', ' ', 1, 1)");
    // Starting from 3 and ending with 2 makes the sub-detail box appear after openings in which it
    // was hidden, so a visibility left over from the time before would fail.
    for (int levels : { 3, 1, 2 }) {
        SCOPED_TRACE(levels);
        prog->frmMain.intLevels = levels;
        open([&](TfrmGardesh& f) {
            type_enter("1113");
            type_enter("1");
            type_enter("5");
            EXPECT_EQ(f.cmbTName.text(), "علي");
            // One level sends Enter to the button, two to the sub-detail box, and three leaves it
            // on the detail box although the title was found. The casts give the branches one
            // common pointer type.
            forms::Control* expected = levels == 1 ? static_cast<forms::Control*>(&f.btnShow)
                : levels == 2                  ? static_cast<forms::Control*>(&f.cmbRTNo)
                                               : static_cast<forms::Control*>(&f.cmbTNo);
            EXPECT_EQ(f.active_control(), expected);
            EXPECT_EQ(f.cmbRTNo.visible(), levels == 2);
        });
    }
}

}  // namespace

namespace {

TEST_F(TurnoverTest, TheVoucherBeingTypedCountsInTheWindowsItsKeysOpen)
{
    show();
    voucher_test::Typist user(sanad());
    user.header("0203", "head");
    user.line("1111", "1", "نقد تازه", "250", "");
    // The working key the voucher has while it is typed. The search below has to list the voucher
    // under this key.
    const std::string key = sanad().txtSno1.text();
    // Registered before F11 is pressed, as the key opens the window at once. The 250 counts
    // although the voucher is still being entered.
    services.on_modal("frmGardesh", [&](forms::Form&) {
        type_enter("1111");
        g().btnShow.user_click();
        EXPECT_EQ(g().txtBed.text(), "250");
        EXPECT_EQ(g().Label7.caption(), turnover_texts::debit_side);
        return ui::ModalResult::Cancel;
    });
    sanad().press(forms::Key::F11);
    TfrmSearch& s = prog->frmSearch;
    services.on_modal("frmSearch", [&](forms::Form&) {
        s.PageControl1.choose_page(s.tsSanad);
        s.rbRowDes.user_click();
        s.type_text("تازه");
        s.press(forms::Key::Enter);
        EXPECT_EQ(browse_test::column(s.DBGrid1, 0), (std::vector<std::string> { key }));
        return ui::ModalResult::Cancel;
    });
    sanad().press(forms::Key::F5);
    // The expectations inside the handlers run only if the windows open, so this guards against a
    // key that opened nothing. The voucher window must also still be there afterwards.
    EXPECT_TRUE(services.script_done());
    EXPECT_TRUE(sanad().visible());
    expect_no_errors();
}

}  // namespace
