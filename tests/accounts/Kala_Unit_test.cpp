/*
 * Drives the goods and services window through its keys and checks the kala table, the log and the
 * boxes. F2 proposes a free code, Enter walks the boxes and saves at the last, F10 saves from
 * anywhere, F7 deletes and F12 in the unit box opens the units window. The code alone decides
 * between adding and overwriting. A save ends with the boxes cleared for a new record, so a test
 * that goes on with an old one first types its code and presses Enter.
 */
#include "base_data_fixture.h"
#include "accounts/Kala_Unit.h"
#include "accounts/Unit_Unit.h"

using accounts_test::BaseDataTest;
using accounts_test::Rows;

namespace {

// Head, code and tail are joined into the log text, so the spaces at their ends count in the
// comparison.
const std::string kLogHead = "کالا/خدمات با کد ";
const std::string kLogAdded = " اضافه شد";
const std::string kLogEdited = " ويرايش شد";
const std::string kLogDeleted = " حذف شد";
const std::string kUsedInInvoices = "اين کالا در فاکتورها بکار رفته و حذف آن امکان پذير نمي باشد";

class KalaTest : public BaseDataTest {
protected:
    TfrmKala& frm() { return prog->frmKala; }
    // Sorted by code, so the expected rows do not depend on the order of inserting.
    Rows goods() { return rows("select \"k#\", \"kname\", \"vahed\", \"des\", \"t#\" from \"kala\" order by \"k#\""); }
};

TEST_F(KalaTest, NewSaveFindEditAndDeleteAsTheUserDoes)
{
    frm().show();
    frm().press(forms::Key::F2);
    // With no goods stored the first code proposed is 1.
    EXPECT_EQ(frm().txtCode.text(), "1");
    ASSERT_TRUE(frm().cmbName.focused());

    // Enter walks name, unit, description, detail code; Enter there saves.
    frm().type_text("پيچ");
    enter(frm());
    ASSERT_TRUE(frm().cmbUnit.focused());
    frm().type_text("عدد");
    enter(frm());
    ASSERT_TRUE(frm().txtDes.focused());
    frm().type_text("فولادي");
    enter(frm());
    ASSERT_TRUE(frm().txtTafsil.focused());
    // Pressed with the detail box still empty: it saves, and the empty box is stored as 0.
    enter(frm());

    EXPECT_EQ(goods(), (Rows { { "1", "پيچ", "عدد", "فولادي", "0" } }));
    EXPECT_EQ(frm().adoqKala.record_count(), 1);
    // Column 4 is the detail code, and a zero there is shown as 0 and not as a blank.
    EXPECT_EQ(frm().DBGrid1.cell_text(0, 4), "0");
    // The save ends in New: the next code is proposed.
    EXPECT_EQ(frm().txtCode.text(), "2");
    EXPECT_EQ(frm().cmbName.text(), "");

    // Typing a stored code and pressing Enter fills the boxes from its record, which the edit
    // below needs to keep the unit and the description.
    type_into(frm().txtCode, "1");
    enter(frm());
    EXPECT_EQ(frm().cmbName.text(), "پيچ");
    EXPECT_EQ(frm().txtDes.text(), "فولادي");
    EXPECT_EQ(frm().txtCode.sel_text(), "1");
    // Just the name and the detail code change; the unit and the description are saved again from
    // the loaded boxes.
    type_into(frm().cmbName, "مهره");
    type_into(frm().txtTafsil, "15");
    frm().press(forms::Key::F10);
    EXPECT_EQ(goods(), (Rows { { "1", "مهره", "عدد", "فولادي", "15" } }));

    // Loaded again because the save cleared the boxes and proposed another code, and F7 works on
    // the code in the box.
    type_into(frm().txtCode, "1");
    enter(frm());
    frm().press(forms::Key::F7);
    EXPECT_TRUE(goods().empty());
    EXPECT_EQ(frm().adoqKala.record_count(), 0);
    // The proposal comes from the rows that exist now, so a deleted code is offered again: with
    // the table empty it is back to 1.
    EXPECT_EQ(frm().txtCode.text(), "1");

    // One row for each write, in order; the loads in between leave no trace in the log.
    EXPECT_EQ(log_rows(), (Rows { { kLogHead + "1" + kLogAdded, "0" }, { kLogHead + "1" + kLogEdited, "0" },
                                  { kLogHead + "1" + kLogDeleted, "0" } }));
    EXPECT_TRUE(services.messages().empty());
    expect_no_errors();
}

TEST_F(KalaTest, AnUnknownCodeKeepsTheCodeAndEmptiesTheRest)
{
    exec("insert into \"kala\" (\"k#\", \"kname\", \"vahed\", \"des\", \"t#\") values (4, 'پيچ', 'عدد', 'x', 7)");
    frm().show();
    type_into(frm().txtCode, "4");
    enter(frm());
    ASSERT_EQ(frm().txtTafsil.text(), "7");
    type_into(frm().txtCode, "9");
    enter(frm());
    EXPECT_EQ(frm().txtCode.text(), "9");
    // The combo boxes are cast to forms::Edit pointers, because a braced list in a range for needs
    // a single element type.
    for (forms::Edit* box : { static_cast<forms::Edit*>(&frm().cmbName), static_cast<forms::Edit*>(&frm().cmbUnit),
                              &frm().txtDes, &frm().txtTafsil })
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_TRUE(frm().cmbName.focused());
}

TEST_F(KalaTest, SavingAnExistingCodeOverwritesItWhateverItsName)
{
    exec("insert into \"kala\" (\"k#\", \"kname\", \"vahed\", \"des\", \"t#\") values (4, 'پيچ', 'عدد', 'x', 7)");
    frm().show();
    // No Enter follows the code, so record 4 is not loaded. The save still finds it by its code
    // and replaces all the rest: the old unit, description and 7 give way to empty texts and 0.
    type_into(frm().txtCode, "4");
    type_into(frm().cmbName, "ميخ");
    frm().cmbUnit.set_text("");
    type_into(frm().txtDes, "");
    frm().txtTafsil.set_text("");
    frm().press(forms::Key::F10);
    EXPECT_EQ(goods(), (Rows { { "4", "ميخ", "", "", "0" } }));
    EXPECT_EQ(log_rows(), (Rows { { kLogHead + "4" + kLogEdited, "0" } }));
}

TEST_F(KalaTest, NumberBoxesTakeDigitsOnlyAndTextsStopAtTheirWidth)
{
    frm().show();
    type_into(frm().txtCode, "1a2ب-3");
    type_into(frm().txtTafsil, "x45");
    type_into(frm().cmbName, std::string(301, 'n'));
    // Letters and the minus sign are dropped one by one and the digits stay in order, so 1a2ب-3
    // gives 123 and a code cannot be negative.
    EXPECT_EQ(frm().txtCode.text(), "123");
    EXPECT_EQ(frm().txtTafsil.text(), "45");
    // The name stops at 300, so the last of the 301 letters is lost.
    EXPECT_EQ(frm().cmbName.text().size(), 300u);
    // The box holds 18 digits. Eighteen nines fit a signed 64-bit integer, while nineteen would
    // not.
    type_into(frm().txtCode, std::string(19, '9'));
    EXPECT_EQ(frm().txtCode.text(), std::string(18, '9'));
}

TEST_F(KalaTest, SaveWithoutACodeOrANameWritesNothing)
{
    frm().show();
    // Contents of the code and name boxes, and the box that must have the focus after the refused
    // save.
    struct Case {
        const char* code;
        const char* name;
        const char* focus;
    };
    // The third case has a name of spaces, which counts as no name.
    for (const Case c : { Case { "", "پيچ", "txtCode" }, Case { "3", "", "cmbName" }, Case { "3", "   ", "cmbName" } }) {
        frm().txtCode.set_text(c.code);
        frm().cmbName.set_text(c.name);
        // The focus is parked in a box that none of the cases expects, so finding it on the
        // missing entry shows that the refused save moved it.
        frm().txtDes.set_focus();
        frm().press(forms::Key::F10);
        EXPECT_EQ(frm().active_control()->name(), c.focus) << c.code << "/" << c.name;
    }
    EXPECT_TRUE(goods().empty());
    EXPECT_TRUE(log_rows().empty());
    expect_no_errors();
}

TEST_F(KalaTest, GoodsOnAnInvoiceRowCannotBeDeletedButOnAHeaderAlone)
{
    exec("insert into \"kala\" (\"k#\", \"kname\") values (5, 'a')");
    exec("insert into \"kala\" (\"k#\", \"kname\") values (6, 'b')");
    exec("insert into \"bf\" (\"f#\", \"kala#\") values (1, 5)");
    // Here 6 is a customer code in kh#. Goods are looked for in kala# of the invoice rows, so
    // goods 6 can go while goods 5, which stands there, is held.
    exec("insert into \"hf\" (\"f#\", \"kh#\") values (1, 6)");
    frm().show();

    type_into(frm().txtCode, "5");
    frm().press(forms::Key::F7);
    ASSERT_EQ(services.message_texts(), (std::vector<std::string> { kUsedInInvoices }));
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
    type_into(frm().txtCode, "6");
    frm().press(forms::Key::F7);

    EXPECT_EQ(rows("select \"k#\" from \"kala\""), (Rows { { "5" } }));
    EXPECT_EQ(log_rows(), (Rows { { kLogHead + "6" + kLogDeleted, "0" } }));
}

TEST_F(KalaTest, F12OnTheUnitBoxOpensTheUnitsAndRefillsTheListOnClose)
{
    frm().show();
    // The list must start empty, so that the one unit found at the end can have come from nowhere
    // but the units window.
    ASSERT_TRUE(frm().cmbUnit.items().empty());
    // Queued before F12 is pressed, because the units window opens and closes inside that key
    // press.
    services.on_modal("frmUnit", [&](forms::Form& units) {
        EXPECT_TRUE(prog->frmUnit.b);
        type_into(prog->frmUnit.txtUnit, "بسته");
        enter(units);
        units.press(forms::Key::Escape);
        return ui::ModalResult::Cancel;
    });
    // Elsewhere F12 does nothing.
    frm().txtDes.set_focus();
    frm().press(forms::Key::F12);
    frm().cmbUnit.set_focus();
    frm().press(forms::Key::F12);

    // Shows that the queued step was used up. If the units window had not opened, the checks in
    // the lambda would be passed over unseen.
    EXPECT_TRUE(services.script_done());
    EXPECT_EQ(frm().cmbUnit.items().items(), (std::vector<std::string> { "بسته" }));
    EXPECT_FALSE(prog->frmUnit.b);
    expect_no_errors();
}

TEST_F(KalaTest, ChoosingANameLoadsItsFirstRecordAndATitleClickReorders)
{
    // Two goods share a name, and the higher code is inserted first. Choosing the name must load
    // code 3, not the row that was stored first.
    exec("insert into \"kala\" (\"k#\", \"kname\", \"t#\") values (8, 'پيچ', 2)");
    exec("insert into \"kala\" (\"k#\", \"kname\", \"t#\") values (3, 'پيچ', 1)");
    exec("insert into \"kala\" (\"k#\", \"kname\", \"t#\") values (5, 'الف', 9)");
    frm().show();
    frm().cmbName.choose(frm().cmbName.items().index_of("پيچ"));
    EXPECT_EQ(frm().txtCode.text(), "3");
    EXPECT_EQ(frm().txtTafsil.text(), "1");

    // The grid is ordered by name; a title click orders it by the selected column.
    EXPECT_EQ(frm().DBGrid1.cell_text(0, 0), "5");
    // The click on a cell selects column 4, and the title clicked next is that of column 1. The
    // order follows the selected column: the detail codes then run 1, 2, 9, so the first row shows
    // 1 and the last shows 9.
    frm().DBGrid1.click_cell(0, 4);
    frm().DBGrid1.click_title(1);
    EXPECT_EQ(frm().DBGrid1.cell_text(0, 4), "1");
    EXPECT_EQ(frm().DBGrid1.cell_text(2, 4), "9");
}

TEST_F(KalaTest, EscapeOnTheGridClosesTheWindow)
{
    exec("insert into \"kala\" (\"k#\", \"kname\", \"vahed\", \"des\", \"t#\") values (1, 'پيچ', '', '', 0)");
    frm().show();
    frm().DBGrid1.click_cell(0, 1);
    ASSERT_TRUE(frm().DBGrid1.focused());
    frm().press(forms::Key::Escape);
    EXPECT_FALSE(frm().visible());
    // Escape closes the window and must not touch the goods.
    EXPECT_EQ(goods().size(), 1u);
    expect_no_errors();
}

}  // namespace
