/*
 * Covers defining accounts and standard descriptions from within voucher entry by pressing F12.
 * What opens depends on the grid column the cursor is in: the general account editor runs modally
 * and is driven by a scripted handler, while the subsidiary editor and the descriptions window
 * open beside the voucher and are driven directly. The tests then compare the voucher row with the
 * database rows that were saved.
 */
#include "../vouchers/voucher_fixture.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/Des_Unit.h"

using voucher_test::Rows;
using voucher_test::Typist;
using voucher_test::VoucherTest;
namespace tx = chart_texts;

namespace {

// Selecting the old text first makes the typed text replace it. Keys go to the owning form, which
// passes them to the focused box, so set_focus must come first.
void type_enter(forms::Edit& box, const std::string& text)
{
    box.set_focus();
    box.select_all();
    box.owner().type_text(text);
    box.owner().press(forms::Key::Enter);
}

TEST_F(VoucherTest, AccountsDefinedWithF12FromVoucherEntryLandInTheVoucherRow)
{
    show();
    Typist user(sanad());
    user.header("0203", "new accounts");
    ASSERT_EQ(sanad().DBGrid1.selected_index(), 1);

    TfrmKol& kol = prog->frmKol;
    // Scripted before F12 is pressed, because the editor is modal and the key press returns after
    // the new account has been saved.
    services.on_modal("frmKol", [&kol](forms::Form&) {
        type_enter(kol.txtKNo, "6300");
        kol.type_text("Loans");
        kol.press(forms::Key::Enter);
        kol.cmbGname.choose(0);
        kol.press(forms::Key::Enter);
        kol.press(forms::Key::Enter);   // on the first nature button, none checked: refused
        kol.RadioButton4.user_click();
        kol.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    sanad().press(forms::Key::F12);
    // The order matters: the Enter without a nature is refused first, and the one after
    // RadioButton4 saves, storing "mah" as 1.
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::kolNeedMah, tx::kolSaved }));
    EXPECT_FALSE(kol.visible());
    EXPECT_FALSE(kol.intFromSanad);
    EXPECT_EQ(sanad().adoqbs.field("k#").as_string(), "6300");
    EXPECT_EQ(rows("select \"K#\", \"KName\", \"mah\" from \"Kol\" where \"K#\" = 6300"), (Rows { { "6300", "Loans", "1" } }));

    // The subsidiary editor opens beside voucher entry with the row's general account chosen.
    sanad().DBGrid1.set_selected_index(2);
    sanad().press(forms::Key::F12);
    TfrmMoein& moein = prog->frmMoein;
    ASSERT_TRUE(moein.visible());
    EXPECT_EQ(moein.cmbKNo.text(), "6300");
    // Account 6300 was created a moment ago and has no subsidiaries, so the proposed number is 1.
    EXPECT_EQ(moein.cmbMNo.text(), "1");
    EXPECT_TRUE(moein.cmbMNo.focused());
    moein.press(forms::Key::Enter);
    moein.type_text("Bank loan");
    moein.rbTeydoreh.set_focus();
    moein.press(forms::Key::Enter);
    EXPECT_FALSE(moein.visible());
    EXPECT_FALSE(moein.intFromSanad);
    EXPECT_EQ(sanad().adoqbs.field("m#").as_string(), "1");
    EXPECT_EQ(rows("select \"MName\", \"Have\" from \"Moein\" where \"K#\" = 6300 and \"M#\" = 1"),
              (Rows { { "Bank loan", chart::has_no } }));
    expect_no_errors();
}

// F12 on the description opens the standard descriptions beside voucher entry, set to the
// line's account; what is kept there stays out of the line.
TEST_F(VoucherTest, F12OnTheDescriptionKeepsAStandardDescriptionForTheLinesAccount)
{
    show();
    Typist user(sanad());
    user.header("0203", "head");
    user.type_enter("3111");
    user.type_enter("1");
    ASSERT_EQ(sanad().DBGrid1.column_field(sanad().DBGrid1.selected_index()), "des");
    user.type("typed");
    // Drops what was recorded while the voucher was being typed, so the first entry of the form
    // log belongs to the F12 press.
    services.clear_record();
    sanad().press(forms::Key::F12);

    TfrmDes& des = prog->frmDes;
    ASSERT_TRUE(des.visible());
    EXPECT_EQ(services.form_log().front().event, ui::ScriptedServices::FormEvent::Show);
    EXPECT_EQ(des.txtKNo.text(), "3111");
    EXPECT_EQ(des.cmbKName.text(), sanad().cmbKol.text());
    EXPECT_EQ(des.txtMNo.text(), "1");
    EXPECT_EQ(des.cmbMName.text(), sanad().cmbMoein.text());
    // Two empty boxes would also compare equal above, so the names are checked for content too.
    EXPECT_FALSE(des.cmbKName.text().empty());
    EXPECT_FALSE(des.cmbMName.text().empty());
    EXPECT_GT(des.cmbMName.items().count(), 0);
    EXPECT_TRUE(des.memDes.focused());
    des.type_text("حق الزحمه");
    des.press(forms::Key::Enter);
    EXPECT_EQ(rows("select \"k#\", \"m#\", \"des\" from \"des\""), (Rows { { "3111", "1", "حق الزحمه" } }));
    // The line keeps its own text although another description was saved for the same account.
    EXPECT_EQ(sanad().adoqbs.field("des").as_string(), "typed");
    des.close();
    expect_no_errors();
}

}  // namespace
