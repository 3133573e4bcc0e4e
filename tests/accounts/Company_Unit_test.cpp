/*
 * Drives the company window with clicks and typed keys, then compares its boxes with the rows left
 * in the database. Every test starts from the two firms and three staff rows that SetUp inserts. A
 * staff row belongs to a firm through nothing but the firm's name in cname, so the tests follow
 * that link through moving, adding, deleting and renaming. The window must be shown first, and the
 * checks then read adoqCompany for the firms and adoqPersons for the staff of the current one.
 */
#include "base_data_fixture.h"
#include "accounts/Company_Unit.h"
#include "session/Horuf_Unit.h"

using accounts_test::BaseDataTest;
using accounts_test::Rows;

namespace {

class CompanyTest : public BaseDataTest {
protected:
    TfrmCompany& frm() { return prog->frmCompany; }
    void SetUp() override
    {
        BaseDataTest::SetUp();
        // A return inside the base SetUp leaves just that function, so a skip or a fatal failure
        // there has to be tested again before the inserts run.
        if (IsSkipped() || HasFatalFailure()) return;
        exec("insert into \"company\" (\"cdes\", \"cname\", \"ctype\") values ('شرکت الف', 'الف', 'سهامي')");
        exec("insert into \"company\" (\"cdes\", \"cname\", \"ctype\") values ('شرکت ب', 'ب', 'خاص')");
        // Two staff carry the name of the first firm and one that of the second; the record counts
        // 2 and 1 in the tests come from these three rows.
        exec("insert into \"persons\" (\"pname\", \"post\", \"cname\") values ('علي', 'مدير', 'الف')");
        exec("insert into \"persons\" (\"pname\", \"post\", \"cname\") values ('مريم', 'حسابدار', 'الف')");
        exec("insert into \"persons\" (\"pname\", \"post\", \"cname\") values ('رضا', 'انباردار', 'ب')");
    }
    // Sorted by staff name and not by firm, so the rows of both firms are mixed in the expected
    // lists.
    Rows staff() { return rows("select \"pname\", \"cname\" from \"persons\" order by \"pname\""); }
};

TEST_F(CompanyTest, OpeningShowsTheFirmsAndTheFirstFirmsStaffAndFollowsTheCurrentFirm)
{
    frm().show();
    EXPECT_EQ(frm().PageControl1.active_page(), &frm().TabSheet3);
    EXPECT_EQ(frm().adoqCompany.record_count(), 2);
    EXPECT_EQ(frm().txtCname.text(), "الف");
    EXPECT_EQ(frm().adoqPersons.record_count(), 2);
    EXPECT_EQ(frm().txtPname.text(), "علي");

    frm().btnCNext.user_click();
    EXPECT_EQ(frm().txtCdes.text(), "شرکت ب");
    ASSERT_EQ(frm().adoqPersons.record_count(), 1);
    EXPECT_EQ(frm().txtPname.text(), "رضا");
    expect_no_errors();
}

TEST_F(CompanyTest, ANewFirmIsTypedInItsBoxesAndPosted)
{
    frm().show();
    frm().btnCInsert.user_click();
    EXPECT_EQ(frm().PageControl1.active_page(), &frm().TabSheet1);
    ASSERT_TRUE(frm().txtCdes.focused());
    frm().type_text("موسسه ج");
    enter(frm());
    ASSERT_TRUE(frm().txtCname.focused());
    frm().type_text("ج");
    frm().btnCPost.user_click();
    // The ecode column got no text and must come back as null, not as an empty string.
    EXPECT_EQ(rows("select \"cdes\", \"cname\", \"ecode\" from \"company\" where \"cname\" = 'ج'"),
              (Rows { { "موسسه ج", "ج", "<null>" } }));
    // No staff row carries the name ج yet, so the list must be empty and not go on showing the
    // former firm's staff.
    EXPECT_EQ(frm().adoqPersons.record_count(), 0);
    expect_no_errors();
}

TEST_F(CompanyTest, ANewStaffRowTakesTheCurrentFirm)
{
    frm().show();
    // Moving to the second firm first shows that the new row takes the current firm and not simply
    // the first one.
    frm().btnCNext.user_click();
    frm().btnPInsert.user_click();
    ASSERT_TRUE(frm().txtPname.focused());
    frm().type_text("سارا");
    frm().btnPPost.user_click();
    EXPECT_EQ(staff(), (Rows { { "رضا", "ب" }, { "سارا", "ب" }, { "علي", "الف" }, { "مريم", "الف" } }));
    EXPECT_EQ(frm().adoqPersons.record_count(), 2);
    expect_no_errors();
}

TEST_F(CompanyTest, DeletingAFirmAsksNothingAndANewFirmOfTheNameGetsTheStaffBack)
{
    frm().show();
    frm().btnCDelete.user_click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(rows("select \"cname\" from \"company\""), (Rows { { "ب" } }));
    // All three staff rows outlive the firm: two still carry الف in cname with no firm of that
    // name, and the window moves on to ب and its one person.
    EXPECT_EQ(staff().size(), 3u);
    EXPECT_EQ(frm().txtPname.text(), "رضا");

    frm().btnCInsert.user_click();
    // Typing the name alone is enough, because the two rows left behind are found again by cname.
    type_into(frm().txtCname, "الف");
    frm().btnCPost.user_click();
    EXPECT_EQ(frm().adoqPersons.record_count(), 2);
    expect_no_errors();
}

TEST_F(CompanyTest, RenamingAFirmTakesItsStaffAlong)
{
    frm().show();
    frm().PageControl1.choose_page(frm().TabSheet1);
    frm().btnCEdit.user_click();
    type_into(frm().txtCname, "الف نو");
    frm().btnCPost.user_click();
    EXPECT_EQ(staff(), (Rows { { "رضا", "ب" }, { "علي", "الف نو" }, { "مريم", "الف نو" } }));
    EXPECT_EQ(frm().adoqPersons.record_count(), 2);
    // The rename touches two tables, and its transaction must be closed once the post is done.
    EXPECT_FALSE(prog->dmHoruf.ADOConnection.in_transaction());

    // Staff shared with another firm of the old name stay with that one.
    exec("insert into \"company\" (\"cdes\", \"cname\") values ('دوم', 'ب')");
    // The second firm named ب was inserted by SQL, so the window has to read the table again
    // before it can know of it.
    frm().btnCRefresh.user_click();
    frm().btnCNext.user_click();
    type_into(frm().txtCname, "ب نو");
    frm().btnCPost.user_click();
    // One firm named ب remains after the rename, so رضا keeps the old name; compare the first
    // rename, where no other firm held الف and both staff moved.
    EXPECT_EQ(staff(), (Rows { { "رضا", "ب" }, { "علي", "الف نو" }, { "مريم", "الف نو" } }));
    expect_no_errors();
}

TEST_F(CompanyTest, APostWithoutTheNameFailsInTheErrorBoxAndStaysInEdit)
{
    frm().show();
    frm().PageControl1.choose_page(frm().TabSheet1);
    frm().btnCEdit.user_click();
    type_into(frm().txtCname, "");
    frm().press(forms::Key::Backspace);
    frm().btnCPost.user_click();
    // One error is the expected result here, so the test counts it and does not end with
    // expect_no_errors as the others do.
    ASSERT_EQ(services.take_errors().size(), 1u);
    // The failed post keeps the record in Edit, so the user can still mend the name, but it must
    // not leave a transaction open. Escape then drops the change, and the stored name is still
    // there.
    EXPECT_EQ(frm().adoqCompany.state(), db::DatasetState::Edit);
    EXPECT_FALSE(prog->dmHoruf.ADOConnection.in_transaction());
    frm().press(forms::Key::Escape);
    EXPECT_EQ(frm().adoqCompany.state(), db::DatasetState::Browse);
    EXPECT_EQ(rows("select count(*) from \"company\" where \"cname\" = 'الف'"), (Rows { { "1" } }));
    EXPECT_EQ(staff().size(), 3u);
}

}  // namespace
