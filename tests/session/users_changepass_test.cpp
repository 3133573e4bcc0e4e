/*
 * Runs the change-password window inside the started program and checks what it leaves behind:
 * messages, stored password, log rows and the request to end the run. Each test goes through
 * change(), which registers a script for the modal window and then clicks the login window's
 * label, so the script has finished by the time change() returns. The tests rely on user 1 with
 * password 1234 being there after install(). Recorded messages pile up in services, so a test with
 * several steps clears the record between them.
 */
#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "session/Passwords.h"
#include "session/ChangePass_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"

#include <gtest/gtest.h>

#include <functional>

using test_support::ProgramTest;

namespace {

const char* const kChanged = "عمليات تغيير رمز عبور با موفقيت انجام شد. لطفا مجددا وارد سيستم شويد";
const char* const kWrongUser = "شماره كاربري اشتباه است";
const char* const kWrongPass = "رمز عبور اشتباه است";
const char* const kNewMismatch = "رمز عبور جديد با تکرار آن مطابقت ندارد";
const char* const kNoUser = "نام كاربري را وارد كنيد";
const char* const kNoOld = "رمز عبور قبلي را وارد كنيد";
const char* const kNoNew = "رمز عبور جديد را وارد كنيد";
const char* const kLogChanged = "عوض کردن رمز";
const char* const kLockOut = "هشدار: مرکز امنيت ولموران عملياتي که در حال انجام آن هستيد را غير امن تشخيص داده و از آن ممانعت مي کند. براي توضيحاب بيشتر با کوئنفور تماس حاصل کنيد";

class ChangePassTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // again here before the program is installed.
        ProgramTest::SetUp();
        if (IsSkipped())
            return;
        install();
        start();
        first_display();
    }
    db::Connection& book() { return prog->dmHoruf.ADOConnection; }
    // The change-password window opened from the login window, boxes as last left.
    void change(const std::function<void(TfrmChangePass&)>& script)
    {
        // The handler must be in place before the click below, because that click opens the window
        // and runs the script.
        services.on_modal("frmChangePass", [script](forms::Form& form) {
            script(static_cast<TfrmChangePass&>(form));
            return ui::ModalResult::Cancel;
        });
        prog->frmPass.Label9.user_click();
    }
    static void type_into(TfrmChangePass& w, forms::Edit& box, const std::string& text)
    {
        // Emptying the box first makes the typed text its whole content, even when the previous
        // attempt is still in it. The trailing "\r" is the Enter key.
        box.set_focus();
        box.set_text("");
        w.type_text(text + "\r");
    }
    bool opens(const std::string& id, const std::string& password)
    {
        // Asks the stored data directly, so a password can be checked without going through the
        // login window and its messages.
        return passwords::check_password(prog->frmPass.adoqTemp, id, password, {});
    }
    std::vector<std::string> log()
    {
        db::Query query(book());
        query.sql().add("select \"des\" from \"transactions\" order by \"id\"");
        query.open();
        std::vector<std::string> out;
        for (; !query.eof(); query.next())
            out.push_back(query.field(0).as_string());
        return out;
    }
};

TEST_F(ChangePassTest, TypedChangeKeepsTheRoleLogsAndStartsTheProgramAgain)
{
    change([this](TfrmChangePass& w) {
        w.txtID.set_focus();
        w.type_text("1\r");
        EXPECT_TRUE(w.txtPass.focused());
        w.type_text("1234\r");
        EXPECT_TRUE(w.txtNewPass.focused());
        // Nothing sets the focus between these two lines: Enter in the new-password box moves on
        // to the repeat box, and Enter there submits the change.
        w.type_text("5678\r");
        w.type_text("5678\r");
        EXPECT_TRUE(services.terminated());
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kChanged }));
    EXPECT_TRUE(opens("1", "5678"));
    EXPECT_FALSE(opens("1", "1234"));
    const auto user = passwords::read_user(prog->frmPass.adoqTemp, "1");
    // The role is read from the same stored user that the change rewrites, so this guards against
    // a new password turning a moderator into an ordinary user.
    EXPECT_TRUE(passwords::is_moderator(user->loginfo, {}));
    EXPECT_EQ(log(), (std::vector<std::string> { kLogChanged }));
    // Fatal on purpose, since back() on an empty list is undefined.
    ASSERT_FALSE(services.desktop_requests().empty());
    EXPECT_EQ(services.desktop_requests().back().request, ui::DesktopRequest::RunProgram);

    // No such user: nothing to change.
    EXPECT_FALSE(prog->frmChangePass.set_New_pass("42", "1"));
}

TEST_F(ChangePassTest, ChecksOfTheGoButtonInOrder)
{
    struct Case {
        const char* id;
        const char* old;
        const char* fresh;
        const char* repeat;
        std::string message;
    };
    // Each row spoils one input and leaves the rest acceptable, so the single message names the
    // check that stopped it. For example, user 9 passes the empty and mismatch checks and fails
    // only on the number.
    const std::vector<Case> cases = {
        { "", "1234", "1", "1", kNoUser },
        { "1", "", "1", "1", kNoOld },
        { "1", "1234", "", "", kNoNew },
        { "1", "1234", "1", "2", kNewMismatch },
        { "9", "1234", "1", "1", kWrongUser },
    };
    for (const Case& c : cases) {
        services.clear_record();
        change([&](TfrmChangePass& w) {
            w.txtID.set_text(c.id);
            w.txtPass.set_text(c.old);
            w.txtNewPass.set_text(c.fresh);
            w.txtReNewPass.set_text(c.repeat);
            w.btnGo.user_click();
        });
        EXPECT_EQ(services.message_texts(), (std::vector<std::string> { c.message })) << c.id << c.old << c.fresh;
    }
    // A new password that is not a number: the conversion error, and the old one still opens.
    services.clear_record();
    change([](TfrmChangePass& w) {
        w.txtID.set_text("1");
        w.txtPass.set_text("1234");
        w.txtNewPass.set_text("12ab");
        w.txtReNewPass.set_text("12ab");
        w.btnGo.user_click();
    });
    EXPECT_EQ(services.take_errors().size(), 1u);
    EXPECT_TRUE(services.message_texts().empty());
    EXPECT_TRUE(opens("1", "1234"));
    // Covers the five refusals above as well as the failed conversion: none of them may leave a
    // log row.
    EXPECT_TRUE(log().empty());
    EXPECT_FALSE(services.terminated());
}

TEST_F(ChangePassTest, WrongOldPasswordsAreCountedOnBothPathsAndTheThirdEndsTheRun)
{
    // Two wrong ones, then the right one still changes the password.
    change([](TfrmChangePass& w) {
        w.txtID.set_text("1");
        type_into(w, w.txtPass, "1");
        type_into(w, w.txtPass, "2");
        type_into(w, w.txtPass, "1234");
        // Focus in the new-password box is the sign that the old password was accepted.
        EXPECT_TRUE(w.txtNewPass.focused());
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kWrongPass, kWrongPass }));
    EXPECT_FALSE(services.terminated());

    // The count is one for the run: the third wrong one, on the button, ends it at once.
    services.clear_record();
    change([](TfrmChangePass& w) {
        // The number box is not filled again because it still holds 1 from the previous opening.
        // The correct password typed in between has not reset the count, so this attempt is the
        // third.
        w.txtPass.set_text("3");
        w.txtNewPass.set_text("1");
        w.txtReNewPass.set_text("1");
        w.btnGo.user_click();
    });
    // The button path shows only the wrong-password message on the third failure; the Enter path
    // in the next test adds the warning.
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kWrongPass }));
    EXPECT_TRUE(services.terminated());
    EXPECT_TRUE(opens("1", "1234"));
}

TEST_F(ChangePassTest, ThirdWrongOldPasswordOnEnterShowsTheWarning)
{
    change([](TfrmChangePass& w) {
        w.txtID.set_text("1");
        for (const char* wrong : { "1", "2", "3" })
            type_into(w, w.txtPass, wrong);
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kWrongPass, kWrongPass, kWrongPass, kLockOut }));
    EXPECT_TRUE(services.terminated());
    // An unknown number is refused on Enter in its box.
    services.clear_record();
    // terminated() is only a recorded flag here, so the window can still be opened and used after
    // it is set.
    change([](TfrmChangePass& w) { type_into(w, w.txtID, "77"); });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kWrongUser }));
}

}  // namespace
