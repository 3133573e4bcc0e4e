/*
 * Tests two small windows through typing and clicks: the cost headings window, which writes
 * "cost", and the window that stores a pair of codes in "controls_velmoran". Each fixture gives
 * access to its window and reads the stored rows back, so a test types, saves and compares the
 * table with what it expects. The headings are kept on the adocTirbel connection, while the chart
 * of accounts and the pair of codes are reached through ADOConnection. Refusals are checked by
 * their message and by the table staying as it was.
 */
#include "treasury_fixture.h"

#include "treasury/Cost_Unit.h"
#include "treasury/DarPar_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <functional>

using treasury_test::Rows;
using treasury_test::TreasuryTest;
namespace tx = treasury_texts;

namespace {

class CostTest : public TreasuryTest {
protected:
    TfrmCost& frm() { return prog->frmCost; }
    // Sorted by name, so that comparing several rows does not depend on the order an engine
    // returns them in.
    Rows headings() { return suite("select \"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\" from \"cost\" order by \"cost\""); }
};

// Goes through the whole window by keyboard: the third argument of type_into() presses Enter after
// the text, and the focus assertions mark where each Enter leads.
TEST_F(CostTest, AHeadingIsSavedByEnterPickedBackAndDeleted)
{
    frm().show();
    type_into(frm().txtCost, "هزينه آب", true);
    ASSERT_TRUE(frm().cmbKNo.focused());
    EXPECT_TRUE(frm().cmbKNo.dropped_down());
    type_into(frm().cmbKNo, "1112", true);
    // Enter on a known subsidiary name goes on to the details.
    type_into(frm().cmbMName, "بانك ملي", true);
    EXPECT_EQ(frm().cmbMNo.text(), "1");
    ASSERT_TRUE(frm().cmbTafsil.focused());
    type_into(frm().cmbTafsil, "101", true);
    // Enter on a known sub-detail code saves at once.
    type_into(frm().cmbRizTafsil, "201", true);
    // No button was clicked: the Enter on 201 stored the row, and the boxes are then emptied for
    // the next heading.
    EXPECT_EQ(headings(), (Rows { { "هزينه آب", "1112", "1", "101", "201" } }));
    EXPECT_EQ(frm().txtCost.text(), "");
    EXPECT_EQ(frm().cmbKNo.text(), "");
    EXPECT_TRUE(frm().txtCost.focused());
    EXPECT_EQ(frm().adoqCost.record_count(), 1);

    frm().DBGrid1.click_cell(0, 0);
    EXPECT_EQ(frm().txtCost.text(), "هزينه آب");
    EXPECT_EQ(frm().cmbKName.text(), "بانك ها");
    EXPECT_EQ(frm().cmbTafsilName.text(), "شعبه مركزي");
    EXPECT_EQ(frm().cmbRizTafsilname.text(), "حساب جاري");
    // A picked heading cannot be saved again under its name.
    frm().btnSave.user_click();
    // A pick fills the boxes but does not turn the save into an update, so the name counts as a
    // duplicate and the stored row stays single.
    EXPECT_EQ(services.last_message().text, tx::costExists);
    EXPECT_EQ(headings().size(), 1u);

    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    EXPECT_EQ(services.last_message().text, tx::askDeleteCost);
    EXPECT_TRUE(headings().empty());
    EXPECT_EQ(frm().txtCost.text(), "");
    EXPECT_EQ(frm().adoqCost.record_count(), 0);
    expect_no_errors();
}

TEST_F(CostTest, APickShowsTheSubsidiaryOfTheHeadingsOwnGeneralAccount)
{
    // Subsidiary codes repeat between general accounts: 1 is "بانك ملي" under 1112 but "حقوق و
    // دستمزد" under 5111. A lookup by the subsidiary code alone could show the wrong title.
    suite_exec("insert into \"cost\" (\"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\") values ('اجاره دفتر', 5111, 2, 998, 0)");
    suite_exec("insert into \"cost\" (\"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\") values ('حقوق', 5111, 1, 999, 0)");
    frm().show();
    frm().DBGrid1.click_cell(1, 0);
    EXPECT_EQ(frm().txtCost.text(), "حقوق");
    EXPECT_EQ(frm().cmbMName.text(), "حقوق و دستمزد");
    // No title is found for detail code 999, so its name box stays empty and the pick goes through
    // all the same.
    EXPECT_EQ(frm().cmbTafsilName.text(), "");
    frm().DBGrid1.set_focus();
    // Up moves the cursor from row 1 to row 0, and Enter picks that heading as a click would.
    frm().press(forms::Key::Up);
    frm().press(forms::Key::Enter);
    EXPECT_EQ(frm().cmbMName.text(), "اجاره");
}

TEST_F(CostTest, BadHeadingsAreRefusedAndNamesAreMatchedExactly)
{
    frm().show();
    struct Case {
        const char* what;
        std::string name;
        std::vector<std::string> codes;
        const char* message;
    };
    // A "0" fills the detail levels that a case is not about: it passes as a number, while an
    // empty box is refused, as the last case shows.
    const Case cases[] = {
        { "no name", "", { "1112", "1", "0", "0" }, tx::needCostName },
        { "blank name", "   ", { "1112", "1", "0", "0" }, tx::needCostName },
        { "no general code", "x", { "", "1", "0", "0" }, tx::badKol },
        { "letters in the general code", "x", { "11b", "1", "0", "0" }, tx::badKol },
        { "no subsidiary code", "x", { "1112", "", "0", "0" }, tx::badMoein },
        { "letters in a detail code", "x", { "1112", "1", "a", "0" }, tx::badTafsil },
        { "no sub-detail code", "x", { "1112", "1", "0", "" }, tx::badRizTafsil },
    };
    // Same order as Case::codes, because the loop pairs the two by index; each case therefore has
    // to give four codes.
    forms::ComboBox* boxes[] = { &frm().cmbKNo, &frm().cmbMNo, &frm().cmbTafsil, &frm().cmbRizTafsil };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm().btnNewClick();
        type_into(frm().txtCost, c.name);
        // Typed without Enter, since Enter on a known sub-detail code saves at once and the button
        // would then act on an emptied window.
        for (int i = 0; i < 4; ++i) type_into(*boxes[i], c.codes[static_cast<std::size_t>(i)]);
        frm().btnSave.user_click();
        EXPECT_EQ(services.last_message().text, c.message);
        EXPECT_TRUE(headings().empty());
    }
    // Quotes and percent signs are a name's letters, never a pattern.
    for (const std::string name : { "a'b%", "a'bc" }) {
        frm().btnNewClick();
        type_into(frm().txtCost, name);
        for (auto* box : boxes) type_into(*box, "1");
        frm().btnSave.user_click();
    }
    EXPECT_EQ(headings(), (Rows { { "a'b%", "1", "1", "1", "1" }, { "a'bc", "1", "1", "1", "1" } }));
    type_into(frm().txtCost, "a'b%");
    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    // As a pattern, "a'b%" would also cover "a'bc" and the delete would take both rows.
    EXPECT_EQ(headings(), (Rows { { "a'bc", "1", "1", "1", "1" } }));
    // Deleting a name that no heading has changes nothing.
    type_into(frm().txtCost, "a'b_");
    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    // An underscore used as a pattern would match the "c" of "a'bc" and remove the last heading.
    EXPECT_EQ(headings().size(), 1u);
    expect_no_errors();
}

// A heading typed on the other keyboard is the heading stored: it is not saved twice, and
// a delete takes it.
TEST_F(CostTest, AHeadingInOtherLetterFormsIsTheStoredHeading)
{
    // Written by SQL because the boxes turn typed Persian letters into Arabic ones. The row keeps
    // U+06A9 and U+06CC, where the name typed below has U+0643 and U+064A.
    test_support::exec(prog->dmHoruf.adocTirbel,
                       "insert into \"cost\" (\"cost\", \"kol\", \"moein\", \"t#1\", \"t#2\") values "
                       "('\u06A9\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u06A9\u06CC', 1112, 1, 0, 0)");
    frm().show();
    const std::string typed = "\u0643\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u0643\u064A";
    type_into(frm().txtCost, typed);
    forms::ComboBox* boxes[] = { &frm().cmbKNo, &frm().cmbMNo, &frm().cmbTafsil, &frm().cmbRizTafsil };
    for (auto* box : boxes) type_into(*box, "1");
    frm().btnSave.user_click();
    EXPECT_EQ(services.last_message().text, tx::costExists);
    EXPECT_EQ(headings().size(), 1u);

    type_into(frm().txtCost, typed);
    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    // The delete must match names as the duplicate check does. Otherwise a heading typed this way
    // could be neither saved nor removed.
    EXPECT_TRUE(headings().empty());
    expect_no_errors();
}

// The name boxes keep the Arabic letters typed; a chart title stored with the Persian ones
// is still the account chosen, and the box then shows it as stored.
TEST_F(CostTest, ATitleStoredInOtherLetterFormsIsChosenAndShownAsStored)
{
    const std::string stored = "\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC";
    // Changed before the window is shown, so whatever it loads from the chart already has the
    // Persian letters.
    test_support::exec(prog->dmHoruf.ADOConnection,
                       "update \"Moein\" set \"MName\" = '" + stored + "' where \"K#\" = 1112 and \"M#\" = 1");
    frm().show();
    type_into(frm().txtCost, "x", true);
    type_into(frm().cmbKNo, "1112", true);
    type_into(frm().cmbMName, "\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC", true);
    EXPECT_EQ(frm().cmbMNo.text(), "1");
    EXPECT_EQ(frm().cmbMName.text(), stored);
    EXPECT_TRUE(frm().cmbTafsil.focused());
    expect_no_errors();
}

class DarParTest : public TreasuryTest {
protected:
    TfrmDarPar& frm() { return prog->frmDarPar; }
    Rows codes() { return test_support::rows(prog->dmHoruf.ADOConnection, "select \"dar\", \"par\" from \"controls_velmoran\""); }
};

TEST_F(DarParTest, TheCodesAreStoredForTheNextStartOnly)
{
    const std::string in_use = prog->frmMain.strDaryaftaniCode;
    // show_modal() returns once the window has closed, so the typing happens inside the handler.
    // Returning None leaves the closing to the save that Enter in the second box sets off.
    services.on_modal("frmDarPar", [&](forms::Form&) {
        type_into(frm().txtDar, "1120", true);
        EXPECT_TRUE(frm().txtPar.focused());
        type_into(frm().txtPar, "2120", true);
        return ui::ModalResult::None;
    });
    frm().show_modal();
    EXPECT_EQ(codes(), (Rows { { "1120", "2120" } }));
    EXPECT_EQ(services.last_message().text, tx::darParSaved);
    EXPECT_FALSE(frm().visible());
    // The running program keeps the code it started with, although the table already holds 1120.
    EXPECT_EQ(prog->frmMain.strDaryaftaniCode, in_use);
}

TEST_F(DarParTest, EmptyOrNonNumericCodesAreRefused)
{
    const Rows before = codes();
    // The last member is the box that must receive the focus. The other code is a good one in each
    // case, so the message can come from the bad box alone; a space between digits is enough to
    // refuse "21 20".
    const std::tuple<std::string, std::string, const char*, forms::Edit*> cases[] = {
        { "", "2120", tx::needDar, &frm().txtDar },
        { "1120", "", tx::needPar, &frm().txtPar },
        { "11x", "2120", tx::badDar, &frm().txtDar },
        { "1120", "21 20", tx::badPar, &frm().txtPar },
    };
    frm().show();
    for (const auto& [dar, par, message, box] : cases) {
        SCOPED_TRACE(message);
        type_into(frm().txtDar, dar);
        type_into(frm().txtPar, par);
        frm().btnSave.user_click();
        EXPECT_EQ(services.last_message().text, message);
        EXPECT_TRUE(box->focused());
    }
    // Compared once after the loop, since a case that got through would have replaced the stored
    // pair.
    EXPECT_EQ(codes(), before);
    EXPECT_TRUE(frm().visible());
}

}  // namespace
