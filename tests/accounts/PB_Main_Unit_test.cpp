/*
 * Drives the phone book window and the editor it opens for one contact. Searching goes through a
 * radio button that enables its own box, adding through the menu, and editing and deleting through
 * F3 and Delete on the current grid row. The editor is modal, so its steps are queued with
 * on_modal before the click or key that opens it. SetUp creates the pb table with two contacts,
 * and the results are read back from that table and from adoqPB.
 */
#include "base_data_fixture.h"
#include "accounts/PB_Main_Unit.h"
#include "accounts/PB_Persons_Unit.h"

using accounts_test::BaseDataTest;
using accounts_test::Rows;

namespace {

// Compared whole with the message shown, so the letter forms must be those the program uses.
const std::string kAskDelete = "آیا واقعاً قصد حذف این مخاطب را دارید";
const std::string kNotSaved = "بعلت بروز خطا اطلاعات مخاطب ذخیره نشد";

// The phone book's table comes with the outside phone-book program, not with the system.
class PhoneBookTest : public BaseDataTest {
protected:
    void SetUp() override
    {
        BaseDataTest::SetUp();
        // Without this the table would be created even when the base set-up had skipped the test
        // or failed.
        if (IsSkipped() || HasFatalFailure()) return;
        // The id is a plain key that the database does not fill in, so a new contact must be given
        // one by the program.
        exec("create table \"pb\" (\"fname\" varchar(50), \"name\" varchar(50), \"company\" varchar(50),"
             " \"post\" varchar(50), \"address\" varchar(200), \"mobilen\" varchar(20), \"workn\" varchar(20),"
             " \"homen\" varchar(20), \"faxn\" varchar(20), \"othern\" varchar(50), \"email\" varchar(50),"
             " \"website\" varchar(50), \"id\" int primary key)");
        // The ids 1 and 4 leave a gap on purpose of the count: the next id expected is 5, the
        // highest plus one, and not 3 from counting rows or the free 2.
        exec("insert into \"pb\" (\"fname\", \"name\", \"company\", \"id\") values ('احمدي', 'علي', 'الف', 1)");
        exec("insert into \"pb\" (\"fname\", \"name\", \"company\", \"id\") values ('رضايي', 'مريم', 'ب', 4)");
    }
    TfrmPB_Main& frm() { return prog->frmPB_Main; }
};

TEST_F(PhoneBookTest, SearchByCompanyKeepsMatchesAndAnEmptyBoxShowsEveryone)
{
    frm().show();
    ASSERT_EQ(frm().adoqPB.record_count(), 2);
    frm().rbCompany.user_click();
    EXPECT_TRUE(frm().txtCompany.enabled());
    EXPECT_FALSE(frm().txtFname.enabled());
    // The company box is enabled but empty, so the search sets no limit and both contacts stay.
    frm().btnSearch.user_click();
    EXPECT_EQ(frm().adoqPB.record_count(), 2);
    // The spaces around the name are ignored, and the one contact of company ب is left.
    type_into(frm().txtCompany, " ب ");
    enter(frm());
    ASSERT_EQ(frm().adoqPB.record_count(), 1);
    EXPECT_EQ(frm().adoqPB.field("name").as_string(), "مريم");
    // A surname typed with the Persian yeh finds the one stored with the Arabic yeh.
    frm().rbFname.user_click();
    type_into(frm().txtFname, "\u0631\u0636\u0627\u06CC\u06CC");
    enter(frm());
    ASSERT_EQ(frm().adoqPB.record_count(), 1);
    EXPECT_EQ(frm().adoqPB.field("id").as_string(), "4");
    // Escape undoes the search as a whole: the full list is back, the box is disabled and the
    // radio button is cleared.
    frm().press(forms::Key::Escape);
    EXPECT_EQ(frm().adoqPB.record_count(), 2);
    EXPECT_FALSE(frm().txtCompany.enabled());
    EXPECT_FALSE(frm().rbCompany.checked());
}

TEST_F(PhoneBookTest, AddEditAndDeleteContacts)
{
    frm().show();
    services.on_modal("frmPB_Persons", [&](forms::Form& f) {
        auto& editor = prog->frmPB_Persons;
        EXPECT_EQ(editor.width(), 866);
        // Typed without choosing a box, so the surname box must have the focus when the editor
        // opens; Enter then moves on to the name.
        f.type_text("کريمي");
        f.press(forms::Key::Enter);
        f.type_text("سارا");
        editor.btnSave.user_click();
        // The save leaves the editor open, emptied and back at its first box for another contact,
        // so the handler has to end it by returning Cancel.
        EXPECT_TRUE(editor.txtFname.focused());
        EXPECT_EQ(editor.txtName.text(), "");
        return ui::ModalResult::Cancel;
    });
    frm().mnuAdd.click();
    EXPECT_EQ(rows("select \"id\", \"name\" from \"pb\" where \"fname\" = 'کريمي'"), (Rows { { "5", "سارا" } }));
    EXPECT_EQ(frm().adoqPB.record_count(), 3);

    frm().DBGrid1.set_focus();
    // Row 0 is the contact with id 1; F3 and later Delete both act on this row.
    frm().DBGrid1.click_cell(0, 0);
    services.on_modal("frmPB_Persons", [&](forms::Form&) {
        type_into(prog->frmPB_Persons.txtMobile, "0912");
        prog->frmPB_Persons.btnSave.user_click();
        return ui::ModalResult::Cancel;
    });
    frm().press(forms::Key::F3);
    EXPECT_EQ(rows("select \"mobilen\" from \"pb\" where \"id\" = 1"), (Rows { { "0912" } }));

    services.answer_next(ui::ModalResult::Yes);
    // The edit must leave the grid on the same contact, as nothing is clicked again: id 1 goes,
    // while 4 and the new 5 stay.
    frm().press(forms::Key::Delete);
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kAskDelete }));
    EXPECT_EQ(rows("select \"id\" from \"pb\" order by \"id\""), (Rows { { "4" }, { "5" } }));
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

TEST_F(PhoneBookTest, AFailedInsertSaysSo)
{
    // With the table gone the insert behind btnSave is bound to fail. The window itself is not
    // shown, and the editor is opened straight from the menu item.
    exec("drop table \"pb\"");
    services.on_modal("frmPB_Persons", [&](forms::Form&) {
        prog->frmPB_Persons.btnSave.user_click();
        return ui::ModalResult::Cancel;
    });
    frm().mnuAdd.click();
    // The list holds this text and nothing more, so the user is told once and in the program's own
    // words.
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kNotSaved }));
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
}

}  // namespace
