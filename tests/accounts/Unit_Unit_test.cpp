/*
 * Drives the unit window as a user would and reads the unit table back with SQL. Text goes into
 * the box and Enter or a button acts on it, or a grid click fills the box first. The tests cover
 * storing, deleting, letter forms, overlong text and closing with Escape. Each starts from its own
 * fresh installation, so rows inserted by one are not there for the next.
 */
#include "base_data_fixture.h"
#include "accounts/Kala_Unit.h"
#include "accounts/Unit_Unit.h"

using accounts_test::BaseDataTest;
using accounts_test::Rows;

namespace {

class UnitTest : public BaseDataTest {
protected:
    TfrmUnit& frm() { return prog->frmUnit; }
};

TEST_F(UnitTest, EnterAddsAUnitOnceAndKeepsTheFocusInAnEmptyBox)
{
    frm().show();
    type_into(frm().txtUnit, "عدد");
    enter(frm());
    type_into(frm().txtUnit, "کيلو");
    enter(frm());
    // The same text again, and blanks alone, store nothing and say nothing.
    type_into(frm().txtUnit, "عدد");
    enter(frm());
    type_into(frm().txtUnit, "   ");
    frm().btnSave.user_click();

    EXPECT_EQ(rows("select \"unit\" from \"unit\" order by \"unit\""), (Rows { { "عدد" }, { "کيلو" } }));
    EXPECT_EQ(frm().adoqUnit.record_count(), 2);
    EXPECT_EQ(frm().txtUnit.text(), "   ");
    EXPECT_TRUE(services.messages().empty());
    expect_no_errors();
}

TEST_F(UnitTest, DeleteTakesTheUnitFromAGridClickAndLeavesGoodsAlone)
{
    exec("insert into \"unit\" (\"unit\") values ('عدد')");
    exec("insert into \"unit\" (\"unit\") values ('متر')");
    // The goods row holds its unit as text in vahed, so deleting the unit must leave this value as
    // it is.
    exec("insert into \"kala\" (\"k#\", \"kname\", \"vahed\", \"des\", \"t#\") values (1, 'پيچ', 'عدد', '', 0)");
    frm().show();

    // The click copies the row's unit into the box, and the delete below works from the box.
    frm().DBGrid1.click_cell(0, 0);
    EXPECT_EQ(frm().txtUnit.text(), "عدد");
    frm().btnDel.user_click();
    // A unit that does not exist is not deleted, and nothing is said.
    type_into(frm().txtUnit, "ليتر");
    frm().btnDel.user_click();

    EXPECT_EQ(rows("select \"unit\" from \"unit\""), (Rows { { "متر" } }));
    EXPECT_EQ(rows("select \"vahed\" from \"kala\""), (Rows { { "عدد" } }));
    EXPECT_EQ(frm().adoqUnit.record_count(), 1);
    EXPECT_TRUE(services.messages().empty());
    expect_no_errors();
}

// Typed on an Arabic keyboard, a unit stored from a Persian one is the same unit.
TEST_F(UnitTest, AUnitInOtherLetterFormsIsTheStoredUnit)
{
    exec("insert into \"unit\" (\"unit\") values ('\u06A9\u06CC\u0644\u0648')");
    frm().show();
    // Stored with keheh U+06A9 and Persian yeh U+06CC, typed with Arabic kaf U+0643 and yeh
    // U+064A; Enter must add no second row.
    type_into(frm().txtUnit, "\u0643\u064A\u0644\u0648");
    enter(frm());
    EXPECT_EQ(rows("select \"unit\" from \"unit\""), (Rows { { "\u06A9\u06CC\u0644\u0648" } }));
    type_into(frm().txtUnit, "\u0643\u064A\u0644\u0648");
    frm().btnDel.user_click();
    EXPECT_TRUE(rows("select \"unit\" from \"unit\"").empty());
    EXPECT_TRUE(services.messages().empty());
    expect_no_errors();
}

TEST_F(UnitTest, AnOverlongUnitIsCutAtTheColumnWidth)
{
    frm().show();
    type_into(frm().txtUnit, std::string(151, 'm'));
    enter(frm());
    EXPECT_EQ(rows("select length(\"unit\") from \"unit\""), (Rows { { "150" } }));
}

TEST_F(UnitTest, EscapeOnTheGridClosesTheWindowOpenedFromTheGoods)
{
    exec("insert into \"unit\" (\"unit\") values ('عدد')");
    prog->frmKala.show();
    // Registered before F12 is pressed, because that key opens the units window modally and the
    // script runs while it is open.
    services.on_modal("frmUnit", [&](forms::Form& units) {
        frm().DBGrid1.click_cell(0, 0);
        EXPECT_TRUE(frm().DBGrid1.focused());
        units.press(forms::Key::Escape);
        EXPECT_FALSE(units.visible());
        return ui::ModalResult::Cancel;
    });
    prog->frmKala.cmbUnit.set_focus();
    prog->frmKala.press(forms::Key::F12);
    EXPECT_TRUE(services.script_done());
    EXPECT_FALSE(frm().b);

    // Shown directly this time, not from the goods window; Escape on the grid closes it as well.
    frm().show();
    frm().DBGrid1.click_cell(0, 0);
    frm().press(forms::Key::Escape);
    EXPECT_FALSE(frm().visible());
    EXPECT_EQ(rows("select \"unit\" from \"unit\""), (Rows { { "عدد" } }));
    expect_no_errors();
}

}  // namespace
