/*
 * Checks the linked code and name boxes of the bank form: a choice at one level fills its partner
 * box and the list of the level below, and an unknown or changed choice empties what depended on
 * it. The tests act as a user would, by typing, pressing Enter, picking from a list or leaving a
 * box, then read box texts, list contents and focus. Two of them also save, to check what reaches
 * the bank table and what a clicked row brings back. The expected lists rest on the chart inserted
 * by the treasury fixture.
 */
#include "bank_helpers.h"

using treasury_test::BanksTest;
using treasury_test::Rows;

namespace {

std::vector<std::string> items(const forms::ComboBox& box)
{
    return box.items().items();
}

TEST_F(BanksTest, EachLevelListsWhatTheLevelAboveAllows)
{
    frm().show();
    choose({ "1112" });
    EXPECT_EQ(frm().cmbKName.text(), "بانك ها");
    // By name, each code beside its own.
    EXPECT_EQ(items(frm().cmbMNo), (std::vector<std::string> { "2", "1" }));
    EXPECT_EQ(items(frm().cmbMName), (std::vector<std::string> { "بانك ملت", "بانك ملي" }));
    EXPECT_TRUE(frm().cmbMNo.focused());
    // A subsidiary account whose groups hold no active detail account offers none.
    choose({ "1112", "2" });
    EXPECT_TRUE(items(frm().cmbTafsil).empty());
    choose({ "1112", "1" });
    // Unlike the subsidiary list, this one runs by code: sorted by name, شعبه غرب (102) would come
    // before شعبه مركزي (101). Account 103 is in the same group but inactive, so it is left out.
    EXPECT_EQ(items(frm().cmbTafsil), (std::vector<std::string> { "101", "102" }));
    EXPECT_EQ(items(frm().cmbTafsilName), (std::vector<std::string> { "شعبه مركزي", "شعبه غرب" }));
    EXPECT_TRUE(frm().cmbTafsil.focused());
    // Enter on a detail name brings the sub-details of that account, as its code does.
    type_into(frm().cmbTafsilName, "شعبه مركزي", true);
    EXPECT_EQ(frm().cmbTafsil.text(), "101");
    EXPECT_EQ(items(frm().cmbRizTafsil), (std::vector<std::string> { "201", "202" }));
    EXPECT_TRUE(frm().cmbRizTafsil.focused());
    type_into(frm().cmbTafsil, "102", true);
    EXPECT_TRUE(items(frm().cmbRizTafsilname).empty());
    // Picking from a list fills the partner at the same place.
    frm().cmbTafsilName.set_focus();
    frm().cmbTafsilName.choose(0);
    EXPECT_EQ(frm().cmbTafsil.text(), "101");
    EXPECT_EQ(items(frm().cmbRizTafsil).size(), 2u);
    expect_no_errors();
}

TEST_F(BanksTest, AnUnknownCodeEmptiesItsPartnerAndWhatHangsBelow)
{
    frm().show();
    choose({ "1112", "1" });
    type_into(frm().cmbKNo, "77", true);
    EXPECT_EQ(frm().cmbKName.text(), "");
    EXPECT_EQ(frm().cmbMNo.text(), "");
    EXPECT_TRUE(items(frm().cmbMName).empty());
    EXPECT_TRUE(frm().cmbKNo.focused());
    // The unknown code keeps the focus with its text selected, so the next keystroke replaces it.
    EXPECT_EQ(frm().cmbKNo.sel_text(), "77");
    // Leaving a box does the same lookup; the sub-detail code box leaves the levels above alone.
    choose({ "1112", "1", "101" });
    type_into(frm().cmbRizTafsil, "202");
    frm().txtOwner.set_focus();
    EXPECT_EQ(frm().cmbRizTafsilname.text(), "حساب سپرده");
    // The focus was sent to txtOwner, yet it must end on txtDes once the lookup has run.
    EXPECT_TRUE(frm().txtDes.focused());
    EXPECT_EQ(frm().cmbKName.text(), "بانك ها");
    EXPECT_EQ(frm().cmbMName.text(), "بانك ملي");
    type_into(frm().cmbTafsil, "9");
    frm().txtOwner.set_focus();
    EXPECT_EQ(frm().cmbTafsilName.text(), "");
    EXPECT_EQ(frm().cmbRizTafsil.text(), "");
    EXPECT_TRUE(items(frm().cmbRizTafsil).empty());
}

TEST_F(BanksTest, AnotherGeneralAccountTakesTheDetailCodesOfThePreviousOneAway)
{
    frm().show();
    fill("ملت", "1");
    choose({ "1112", "1", "101", "201" });
    choose({ "1111", "1" });
    for (auto* box : { &frm().cmbTafsil, &frm().cmbTafsilName, &frm().cmbRizTafsil, &frm().cmbRizTafsilname }) {
        EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_TRUE(items(*box).empty()) << box->name();
    }
    frm().btnSave.user_click();
    // The save must write the detail codes as null, not as the 101 and 201 of the earlier choice;
    // the names go in as empty strings.
    EXPECT_EQ(suite("select \"K#\", \"M#\", \"t#1\", \"tname\", \"t#2\", \"rname\" from \"bank\""),
              (Rows { { "1111", "1", "<null>", "", "<null>", "" } }));
    expect_no_errors();
}

TEST_F(BanksTest, NameBoxesTakeTheArabicYehAndKaf)
{
    frm().show();
    type_into(frm().cmbKName, "یکى");
    EXPECT_EQ(frm().cmbKName.text(), "يكي");
    // A code box keeps the letter as typed; the conversion belongs to the name boxes.
    type_into(frm().cmbKNo, "ی");
    EXPECT_EQ(frm().cmbKNo.text(), "ی");
}

TEST_F(BanksTest, AStoredBindingComesBackInTheSameBoxes)
{
    frm().show();
    fill("ملت", "1");
    choose({ "1112", "1", "101", "202" });
    frm().btnSave.user_click();
    save_account("سپه", "2");
    click_row(0);
    EXPECT_EQ(frm().cmbMName.text(), "بانك ملي");
    // Loading the row refills the lists too, so 101 and 102 are both on offer again.
    EXPECT_EQ(items(frm().cmbTafsil).size(), 2u);
    EXPECT_EQ(frm().cmbRizTafsil.text(), "202");
    EXPECT_EQ(frm().cmbRizTafsilname.text(), "حساب سپرده");
    // An account bound to nothing empties every box, not only the general ones.
    click_row(1);
    for (auto* box : { &frm().cmbKNo, &frm().cmbMName, &frm().cmbTafsil, &frm().cmbRizTafsilname })
        EXPECT_EQ(box->text(), "") << box->name();
    expect_no_errors();
}

}  // namespace
