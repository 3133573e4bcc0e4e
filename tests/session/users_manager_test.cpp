/*
 * Drives the user manager window as the logged-in user 1 and compares what it shows with the rows
 * it writes to the user, name and log tables. SetUp() installs, starts and logs in; manage() then
 * opens the window from the main menu and runs a script in it, and save() builds on manage() to
 * enter a whole new user. The database lives through all the manage() calls of a test, so later
 * steps build on users saved by earlier ones. Answers to confirmations must be queued before the
 * script that triggers them, and the message record cleared before a list is compared from zero.
 */
#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "session/Passwords.h"
#include "session/Horuf_Unit.h"
#include "session/Password_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"

#include <gtest/gtest.h>

#include <functional>

using test_support::ProgramTest;

namespace {

// A log text is this head, the user number and one of the three endings. The head ends in a space,
// but nothing separates the number from the ending.
const char* const kLogHead = "کاربري با شناسه ";
const char* const kLogAdded = "اضافه شد";
const char* const kLogEdited = "ويرايش شد";
const char* const kLogDeleted = "حذف شد";
const char* const kNoUser = "لطفا نام كاربري را وارد كنيد";
const char* const kNoPass = "لطفاً رمز عبور را وارد كنيد";
const char* const kPassMismatch = "رمز عبور اصلي با رمز تكرار شده مطابقت ندارد";
const char* const kNoRole = "سطح امنيتي كاربر تعيين نشده است";
const char* const kNoRights = "سطح دسترسي كاربر تعيين نشده است";
const char* const kSaved = "اطلاعات كاربر با موفقيت ثبت شد";
const char* const kSaveFailed = "بعلت بروز خطا عمليات ثبت انجام نشد";
const char* const kConfirmDelete = "آيا واقعاً قصد حذف اين كاربر را داريد";
const char* const kDeleted = "عمليات حذف كاربر با موفقيت انجام گرفت";
const char* const kWrongUser = "شماره كاربري اشتباه است";
const std::string kLastModerator = "سيستم بايد دست کم يک مدير داشته باشد";

using test_support::Rows;
using test_support::rows;

// The stored form of a rights list with nothing ticked: one character for each of its ten items,
// never an empty string.
const std::string kZeros(10, '0');

class UsersTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped())
            return;
        install();
        start();
        first_display();
        TfrmPass& login = prog->frmPass;
        login.txtID.set_focus();
        login.type_text("1\r");
        login.type_text("1234\r");
        ASSERT_TRUE(login.b);
        // Drops whatever the login recorded, so the tests can compare complete message lists.
        services.clear_record();
    }
    db::Connection& book() { return prog->dmHoruf.ADOConnection; }
    Rows user_row(const std::string& id)
    {
        // The order is the four group switches, then the three ten-character lists. An unknown
        // number gives an empty result, which is how the tests recognise a deleted user.
        return rows(book(), "select \"setting\", \"doc\", \"rep\", \"tools\" from \"microsoft_sql\" where \"logid\" = '" + id + "'");
    }
    std::string stored_hash(const std::string& id)
    {
        const auto user = passwords::read_user(prog->frmPass.adoqTemp, id);
        // The marker keeps a missing user apart from one whose hash is empty.
        return user ? user->pwhash : "<none>";
    }
    bool is_moderator(const std::string& id)
    {
        const auto user = passwords::read_user(prog->frmPass.adoqTemp, id);
        // Also false when the user does not exist, so a false result alone does not prove that the
        // user was stored.
        return user && passwords::is_moderator(user->loginfo, {});
    }
    // Opens the user manager through its command and acts in it as the user does.
    void manage(const std::function<void(TfrmPassword&)>& script)
    {
        services.on_modal("frmPassword", [script](forms::Form& form) {
            script(static_cast<TfrmPassword&>(form));
            return ui::ModalResult::Cancel;
        });
        prog->frmMain.N76.click();
        // Catches a window that never opened; without it the expectations inside the script would
        // be skipped unnoticed. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(services.script_done());
    }
    // The first page as typed: number, password twice, role, switches; then F10.
    void save(const std::string& id, const std::string& password, bool moderator)
    {
        manage([&](TfrmPassword& w) {
            // Typing starts without setting the focus, because the window opens in the number box
            // and Enter moves from box to box.
            w.type_text(id + "\r");
            w.type_text(password + "\r");
            w.type_text(password + "\r");
            (moderator ? w.rbtnModerator : w.rbtnUser).user_click();
            // A click flips the switch. Use this helper for new users only: for a user who already
            // has this right, the number typed above would load it and the click would take it
            // away.
            w.chkBI.user_click();
            w.press(forms::Key::F10);
        });
    }
};

TEST_F(UsersTest, AddEditAndDeleteAUserAsTyped)
{
    save("7", "4321", false);
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kSaved }));
    // Only chkBI was clicked, and it is the second of the four switches, hence 0100 with three
    // untouched lists.
    EXPECT_EQ(user_row("7"), (Rows { { "0100", kZeros, kZeros, kZeros } }));
    EXPECT_FALSE(is_moderator("7"));
    EXPECT_TRUE(passwords::check_password(prog->frmPass.adoqTemp, "7", "4321", {}));
    const std::string first_hash = stored_hash("7");

    // Editing loads role and rights but never the password; an empty one keeps it.
    services.clear_record();
    manage([](TfrmPassword& w) {
        w.type_text("7\r");
        EXPECT_TRUE(w.txtPass.focused());
        EXPECT_EQ(w.txtPass.text(), "");
        EXPECT_EQ(w.txtRePass.text(), "");
        EXPECT_TRUE(w.rbtnUser.checked());
        EXPECT_EQ(w.ret_setting_axes(), "0100");
        w.rbtnModerator.user_click();
        w.chkSanad.user_click();
        // The list can be used only while its group switch is on, so chkSanad has to be clicked
        // before any item is toggled.
        ASSERT_TRUE(w.chlAsnad.enabled());
        w.chlAsnad.toggle(0);
        w.chlAsnad.toggle(2);
        w.press(forms::Key::F10);
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kSaved }));
    // chkSanad adds the first switch to the loaded 0100, giving 1100, and items 0 and 2 set the
    // first and third characters of the list.
    EXPECT_EQ(user_row("7"), (Rows { { "1100", "1010000000", kZeros, kZeros } }));
    EXPECT_TRUE(is_moderator("7"));
    // An unchanged hash shows that the empty password boxes left the stored password alone,
    // although role and rights were rewritten in the same save.
    EXPECT_EQ(stored_hash("7"), first_hash);

    // A new password typed twice replaces the old one.
    manage([](TfrmPassword& w) {
        w.type_text("7\r");
        w.type_text("99\r");
        w.type_text("99\r");
        w.press(forms::Key::F10);
    });
    EXPECT_TRUE(passwords::check_password(prog->frmPass.adoqTemp, "7", "99", {}));
    EXPECT_FALSE(passwords::check_password(prog->frmPass.adoqTemp, "7", "4321", {}));
    // The role was not touched in this edit, so it must come back from what was loaded.
    EXPECT_TRUE(is_moderator("7"));
    // Saving users on the first page adds no name. The single row here explains the count of 2
    // after one name is added below.
    EXPECT_EQ(rows(book(), "select count(*) from \"sysusr\""), (Rows { { "1" } }));

    // A name for user 7 on the third page; deleting the user takes it too and closes the window.
    manage([](TfrmPassword& w) {
        w.PageControl1.choose_page(w.TabSheet3);
        EXPECT_TRUE(w.txtvID.focused());
        w.type_text("7\r");
        w.type_text("کاربر هفتم\r");
        // Enter in the name box stores the entry and returns to the number box, ready for the next
        // one.
        EXPECT_TRUE(w.txtvID.focused());
        EXPECT_EQ(w.adoqView.record_count(), 2);
    });
    EXPECT_EQ(rows(book(), "select \"sysname\" from \"sysusr\" where \"sysuser\" = '7'"), (Rows { { "کاربر هفتم" } }));
    services.clear_record();
    // Queued in advance because the confirmation appears while the script is still running, at the
    // F7 key.
    services.answer_next(ui::ModalResult::Yes);
    manage([](TfrmPassword& w) {
        w.PageControl1.choose_page(w.TabSheet2);
        w.txtdID.set_focus();
        w.type_text("7");
        w.press(forms::Key::F7);
        // Checked inside the script, before the handler returns its own result, so it is the
        // deletion that closed the window.
        EXPECT_FALSE(w.visible());
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kConfirmDelete, kDeleted }));
    EXPECT_TRUE(user_row("7").empty());
    EXPECT_TRUE(rows(book(), "select * from \"sysusr\" where \"sysuser\" = '7'").empty());

    const std::string head = kLogHead;
    Rows logged = rows(book(), "select \"des\", \"s#\", \"userid\" from \"transactions\" order by \"id\"");
    ASSERT_FALSE(logged.empty());
    logged.erase(logged.begin());   // the login's own row
    // One row for the add, one for each of the two edits and one for the deletion, all under user
    // 1, who is logged in. The name added on the third page leaves no row.
    EXPECT_EQ(logged, (Rows { { head + "7" + kLogAdded, "0", "1" }, { head + "7" + kLogEdited, "0", "1" },
                      { head + "7" + kLogEdited, "0", "1" }, { head + "7" + kLogDeleted, "0", "1" } }));
}

TEST_F(UsersTest, RightsStringsAreWrittenAndReadBack)
{
    // tick makes the clicks that set the rights, and stored is the row expected from them; the
    // same row is then compared with what the window reads back.
    struct Case {
        const char* id;
        std::function<void(TfrmPassword&)> tick;
        Rows stored;
    };
    const std::vector<Case> cases = {
        { "11", [](TfrmPassword& w) { w.chkBI.user_click(); }, { { "0100", kZeros, kZeros, kZeros } } },
        { "12",
          [](TfrmPassword& w) {
              // This button switches on the four groups but ticks no list items. Had it done so,
              // toggling items 0 and 9 would have cleared them instead of giving 1000000001.
              w.btnAll.user_click();
              for (int i : { 0, 9 })
                  w.chlAsnad.toggle(i);
              w.chlReports.toggle(9);
              for (int i = 0; i < 10; ++i)
                  w.chlTools.toggle(i);
          },
          { { "1111", "1000000001", "0000000001", std::string(10, '1') } } },
        // Switching a group off clears its list, which still stores ten characters.
        { "13",
          [](TfrmPassword& w) {
              w.chkRep.user_click();
              w.chlReports.toggle(4);
              w.chkFeatures.user_click();
              w.chlTools.toggle(1);
              // The second click switches the group off again and item 4 goes with it. The later
              // features group keeps its switch and item 1, so the row ends as 0001 with only the
              // last list marked.
              w.chkRep.user_click();
          },
          { { "0001", kZeros, kZeros, "0100000000" } } },
    };
    for (const Case& c : cases) {
        manage([&](TfrmPassword& w) {
            w.type_text(std::string(c.id) + "\r");
            w.type_text("1\r");
            w.type_text("1\r");
            w.rbtnUser.user_click();
            c.tick(w);
            w.press(forms::Key::F10);
        });
        EXPECT_EQ(user_row(c.id), c.stored) << c.id;
        // Opening the window again and entering the number loads the stored row into the boxes.
        // The four functions below rebuild their strings from those boxes, which closes the circle
        // from clicks to database and back.
        manage([&](TfrmPassword& w) {
            w.type_text(std::string(c.id) + "\r");
            EXPECT_EQ((Rows { { w.ret_setting_axes(), w.check_asnad_selecteds(), w.check_Reports_selecteds(),
                                w.check_Tools_selecteds() } }),
                      c.stored)
                << c.id;
            // Loading has to set the enabled state as well as the ticks, or a list could be edited
            // while its group is off.
            EXPECT_EQ(w.chlAsnad.enabled(), w.chkSanad.checked());
            EXPECT_EQ(w.chlTools.enabled(), w.chkFeatures.checked());
        });
    }

    // Rights left empty by the upgrade untick everything that a previous user ticked.
    db::Query insert(book());
    // The four rights columns are left out of the insert, so this user has no strings at all, not
    // even zeros.
    insert.sql().add("insert into \"microsoft_sql\" (\"logid\", \"loginfo\") values ('20', :info)");
    insert.param("info") = passwords::Encode_pass("5", '0', {});
    insert.exec_sql();
    manage([](TfrmPassword& w) {
        // User 12 has all four groups on, so any tick that survives the move to user 20 in the
        // same window would show up below.
        w.type_text("12\r");
        w.txtID.set_focus();
        w.txtID.set_text("20");
        // set_text only fills the box; it is the Enter key that makes the window load the user.
        w.press(forms::Key::Enter);
        EXPECT_EQ(w.ret_setting_axes() + w.check_asnad_selecteds() + w.check_Reports_selecteds() + w.check_Tools_selecteds(),
                  "0000" + kZeros + kZeros + kZeros);
        EXPECT_TRUE(w.rbtnUser.checked());
    });
}

TEST_F(UsersTest, SaveRefusesIncompleteOrBadInputAndWritesNothing)
{
    // Builds a script for one set of inputs. The inner function copies the values because it runs
    // after typed() has returned and its parameters are gone.
    const auto typed = [](std::string id, std::string pass, std::string repeat, bool role, bool rights) {
        return [=](TfrmPassword& w) {
            w.txtID.set_text(id);
            // Leaving the number box first, as the user does: it clears what follows it.
            w.txtPass.set_focus();
            w.txtPass.set_text(pass);
            w.txtRePass.set_text(repeat);
            if (role)
                w.rbtnUser.user_click();
            if (rights)
                w.chkRep.user_click();
        };
    };
    // Each row has one thing wrong, so the expected message identifies the check. The role and
    // rights clicked in one row must not carry over to the next, otherwise "no role" and "no
    // rights" could not fail.
    const std::vector<std::tuple<const char*, std::function<void(TfrmPassword&)>, std::string>> cases = {
        { "no number", typed("", "1", "1", true, true), kNoUser },
        { "new user without password", typed("8", "", "", true, true), kNoPass },
        { "repeat differs", typed("8", "12", "13", true, true), kPassMismatch },
        { "no role", typed("8", "12", "12", false, true), kNoRole },
        { "no rights", typed("8", "12", "12", true, false), kNoRights },
        { "password not a number", typed("8", "12a", "12a", true, true), kSaveFailed },
        { "user number not a number", typed("x8", "12", "12", true, true), kSaveFailed },
    };
    // A snapshot of whole rows, so that a change to an existing user is noticed as well as an
    // added one.
    const Rows users_before = rows(book(), "select * from \"microsoft_sql\"");
    for (const auto& [name, fill, message] : cases) {
        services.clear_record();
        // The explicit copy is needed because a structured binding cannot be captured by name in a
        // lambda before C++20.
        manage([&, fill = fill](TfrmPassword& w) {
            fill(w);
            w.btnSave.user_click();
        });
        EXPECT_EQ(services.message_texts(), (std::vector<std::string> { message })) << name;
    }
    EXPECT_EQ(rows(book(), "select * from \"microsoft_sql\""), users_before);
    // The login's own row and nothing else.
    EXPECT_EQ(rows(book(), "select count(*) from \"transactions\""), (Rows { { "1" } }));

    // The boxes refuse what is not a digit, and a fifth digit of a password.
    manage([](TfrmPassword& w) {
        w.type_text("a1b\r");
        EXPECT_EQ(w.txtID.text(), "1");
        // The x is dropped and 1, 2, 3 and 4 fill the box, so the final 5 is refused as the fifth
        // digit.
        w.type_text("12x345");
        EXPECT_EQ(w.txtPass.text(), "1234");
        // The names page takes user numbers only as well.
        w.PageControl1.choose_page(w.TabSheet3);
        // The letter never reaches the box, so Enter finds it empty and the focus stays there.
        w.type_text("q\r");
        EXPECT_TRUE(w.txtvID.focused());
        EXPECT_EQ(w.txtvID.text(), "");
    });
}

TEST_F(UsersTest, TheLastModeratorCannotGoOrLoseTheRole)
{
    // Enter in the delete box acts like the delete command. No answer is queued, since the refusal
    // has to come before any confirmation.
    manage([](TfrmPassword& w) {
        w.PageControl1.choose_page(w.TabSheet2);
        w.txtdID.set_focus();
        w.type_text("1\r");
    });
    // The second way to lose the last moderator: saving the same user with the ordinary role.
    manage([](TfrmPassword& w) {
        w.type_text("1\r");
        w.rbtnUser.user_click();
        w.press(forms::Key::F10);
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kLastModerator, kLastModerator }));
    EXPECT_TRUE(is_moderator("1"));
    // The refused save must leave the rights alone too, so the full row is compared and not just
    // the role.
    EXPECT_EQ(user_row("1"), (Rows { { "1111", std::string(10, '1'), std::string(10, '1'), std::string(10, '1') } }));
    // An unknown number is refused before any confirmation.
    manage([](TfrmPassword& w) {
        w.PageControl1.choose_page(w.TabSheet2);
        w.txtdID.set_focus();
        w.type_text("55\r");
    });
    // The two earlier refusals are still in the record, so only the last message is looked at.
    EXPECT_EQ(services.last_message().text, kWrongUser);

    // With a second moderator the first may go.
    save("2", "2222", true);
    services.clear_record();
    services.answer_next(ui::ModalResult::Yes);
    manage([](TfrmPassword& w) {
        w.PageControl1.choose_page(w.TabSheet2);
        w.txtdID.set_focus();
        w.type_text("1\r");
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kConfirmDelete, kDeleted }));
    EXPECT_TRUE(user_row("1").empty());
}

TEST_F(UsersTest, NoPasswordCanBeReadBackFromTheBookTheLogOrTheScreen)
{
    save("3", "8642", false);
    std::vector<std::string> shown;
    manage([&](TfrmPassword& w) {
        w.type_text("3\r");
        // Goes through all the window's components instead of a fixed list of boxes, so an edit
        // box added later is covered as well. Both the content and the text drawn on screen are
        // collected, because a masked box could still hold the password.
        for (const forms::Component* c : w.components())
            if (const auto* box = dynamic_cast<const forms::Edit*>(c))
                shown.push_back(box->text() + "|" + box->display_text());
    });
    // The plain password and its encoded form with either role character, since the encoded text
    // would give the password away just as well.
    const std::vector<std::string> secrets = { "8642", passwords::Encode_pass("8642", '0', {}),
                                               passwords::Encode_pass("8642", '1', {}) };
    std::vector<std::string> everything = services.message_texts();
    everything.insert(everything.end(), shown.begin(), shown.end());
    // Selecting all columns brings a newly added column into the search without a change here.
    for (const Rows& table : { rows(book(), "select * from \"microsoft_sql\""), rows(book(), "select * from \"transactions\"") })
        for (const auto& row : table)
            everything.insert(everything.end(), row.begin(), row.end());
    for (const std::string& text : everything)
        for (const std::string& secret : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
    // Shows that the password really was stored; otherwise finding no trace of it would prove
    // nothing.
    EXPECT_TRUE(passwords::check_password(prog->frmPass.adoqTemp, "3", "8642", {}));
}

TEST_F(UsersTest, EditingAUserStillInTheOldFormKeepsItsPassword)
{
    db::Query insert(book());
    // Only the encoded loginfo is written and no hash, which is the old form of a user. The window
    // must therefore keep the password on saving without having a hash to carry over.
    insert.sql().add("insert into \"microsoft_sql\" (\"logid\", \"loginfo\", \"setting\") values ('6', :info, '0100')");
    insert.param("info") = passwords::Encode_pass("2468", '0', {});
    insert.exec_sql();
    manage([](TfrmPassword& w) {
        w.type_text("6\r");
        EXPECT_EQ(w.txtPass.text(), "");
        w.rbtnModerator.user_click();
        w.press(forms::Key::F10);
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kSaved }));
    // The role lives in the same field as the old-form password, so changing the one must not lose
    // the other.
    EXPECT_TRUE(is_moderator("6"));
    EXPECT_TRUE(passwords::check_password(prog->frmPass.adoqTemp, "6", "2468", {}));
}

TEST_F(UsersTest, NamesPageAddsRenamesAndDeletesFromItsGrid)
{
    manage([](TfrmPassword& w) {
        w.PageControl1.choose_page(w.TabSheet3);
        w.type_text("4\r");
        w.type_text("الف\r");
        w.type_text("1\r");
        // Number 1 already has a name after installation, so this entry renames it. That is why
        // the count below is 2 and not 3.
        w.type_text("مدير اصلي\r");
        // Enter without a number goes back to it and stores nothing.
        w.txtvName.set_focus();
        w.type_text("بي نام\r");
        EXPECT_TRUE(w.txtvID.focused());
        ASSERT_EQ(w.adoqView.record_count(), 2);
        w.DBGrid1.set_focus();
        // The click selects the entry for number 4; the final query finds only number 1 left.
        w.DBGrid1.click_cell(1, 0);
        w.press(forms::Key::Delete, { .ctrl = true });
        EXPECT_EQ(w.adoqView.record_count(), 1);
    });
    EXPECT_EQ(rows(book(), "select \"sysuser\", \"sysname\" from \"sysusr\""), (Rows { { "1", "مدير اصلي" } }));
}

TEST_F(UsersTest, F1AsksForTheHelpTopicOfTheWindow)
{
    // The key is pressed once in the manager and once in the main window, so the requests arrive
    // in that order and are told apart by index below.
    manage([](TfrmPassword& w) { w.press(forms::Key::F1); });
    prog->frmMain.press(forms::Key::F1);
    const auto& asked = services.desktop_requests();
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(asked.size(), 2u);
    const std::string file = (source_folder().parent_path() / "Help/Source/Zoda_vusk.hlp").string();
    EXPECT_EQ(asked[0].request, ui::DesktopRequest::Help);
    // The argument is the help file's path, a # and the topic number: 48 for the user manager, 100
    // for the main window.
    EXPECT_EQ(asked[0].argument, file + "#48");
    EXPECT_EQ(asked[1].request, ui::DesktopRequest::Help);
    EXPECT_EQ(asked[1].argument, file + "#100");
}

}  // namespace
