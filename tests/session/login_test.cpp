/*
 * Takes a user from the login window through the splash into the main window and checks what is
 * stored, shown and logged on the way. log_in types into the login window, which brings up the
 * splash when number and password are right; through_splash then moves the scripted clock on and
 * runs a script inside the modal main window, which the script has to close itself. The rights
 * tests store a user before logging in and compare menu and ribbon with the stored rights. The
 * command tests at the end work on the main window's menu without a login.
 */
#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "session/Passwords.h"
#include "session/main_CommandTable.h"
#include "accounts/tafsil_Unit.h"
#include "reports/DaftRizTaf_Unit.h"
#include "reports/OrderReport_Unit.h"
#include "reports/TKol8_Unit.h"
#include "reports/TKol_Unit.h"
#include "session/ChangePass_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/Splash_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "treasury/spar_Unit.h"
#include "vouchers/Filter_Unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using test_support::ProgramTest;

namespace {

// Messages are compared character by character. They mix Arabic and Persian forms of kaf and yeh
// that look much alike (the kaf of kWrongUser is not that of kLoggedIn), and kLoggedIn ends in a
// blank, so retyping or evening them out breaks the comparisons. Of the lock-out message just the
// start is given.
const std::string kWrongUser = "شماره كاربري اشتباه است";
const std::string kWrongPass = "رمز عبور اشتباه است";
const std::string kLoggedIn = "کاربري وارد سيستم شد ";
const std::string kNotANumber = "رمز عبور بايد عدد باشد";
const std::string kLockOutStart = "هشدار: مرکز امنيت ";
const std::string kBackupPrompt = "آيا مايل به تهيه نسخه پشتيبان از اطلاعات هستيد";
const std::string kNoLevels = "سطوح سرفصل هاي سيستم تعيين نشده اند";

// Ribbon buttons are looked up by their whole caption, the letter in brackets included. The letter
// alone tells nothing: four of the captions here share &Z.
const std::string kIssue = "صدور سند(&Z)";
const std::string kDelete = "حذف سند(&X)";
const std::string kMerge = "ادغام اسناد(&S)";
const std::string kDetailLevel2 = "ریز تفصیل(&W)";
const std::string kEightColumnSubDetail = "حساب های ریزتفصیلی(&W)";
const std::string kUsers = "مدیریت کاربران سیستم(&Z)";
const std::string kLogger = "واقعه نگار(&V)";
const std::string kByReference = "مشاهده اسناد بر اساس شماره عطف(&Q)";
const std::string kBanks = "تعریف حسابهای بانکی(&Z)";
const std::string kExit = "خروج(&Z)";

using test_support::Rows;
using test_support::rows;

class LoginTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // When the base has skipped the test, the steps below must not run, as a skip does not
        // leave this function.
        if (IsSkipped())
            return;
        install();
        start();
        first_display();
    }
    db::Connection& book() { return prog->dmHoruf.ADOConnection; }
    void exec(const std::string& sql)
    {
        db::Query query(book());
        query.sql().add(sql);
        query.exec_sql();
    }
    // A user in the old stored form, as an older copy of the program left it.
    void add_user(const std::string& id, const std::string& password, bool moderator, const char* setting,
                  const char* doc, const char* rep, const char* tools)
    {
        test_support::add_user(book(), id, password, moderator, setting, doc, rep, tools);
    }
    void log_in(const std::string& id, const std::string& password)
    {
        TfrmPass& login = prog->frmPass;
        // The boxes may still hold the last attempt, so they are emptied before typing; "\r" is
        // the Enter that makes the window act on the box. The password box gets the focus by hand,
        // because Enter on a refused user number need not move it there.
        login.txtID.set_focus();
        login.txtID.set_text("");
        login.type_text(id + "\r");
        login.txtPass.set_text("");
        login.txtPass.set_focus();
        login.type_text(password + "\r");
    }
    // Lets the splash wait and fade; the main window then runs script modally.
    void through_splash(std::function<void(TfrmMain&)> script)
    {
        // Set up before the clock moves, because the main window opens while advance is running.
        // None asks for no closing, so the script has to end the main window itself, as the
        // callers do with N78, N77 or the exit button.
        services.on_modal("frmMain", [script](forms::Form& form) {
            script(static_cast<TfrmMain&>(form));
            return ui::ModalResult::None;
        });
        services.advance(2000);
        services.advance(300);
    }
};

TEST(Passwords, OldEncodingAndItsInverse)
{
    struct Case {
        const char* password;
        char role;
        const char* stored;
    };
    for (const Case c : { Case { "1234", '1', "611598" }, Case { "1111", '0', "551327" }, Case { "2222", '0', "1095717" },
                          Case { "0", '0', "6937" } }) {
        EXPECT_EQ(passwords::Encode_pass(c.password, c.role, {}), c.stored);
        // The expected text is taken through a number and back, which drops leading zeros: "0012"
        // would be expected as "12".
        EXPECT_EQ(passwords::Decode_pass(c.stored, {}), std::to_string(std::stoi(c.password)));
        EXPECT_EQ(passwords::is_moderator(c.stored, {}), c.role == '1');
    }
    // The marker keeps the role and is the encoding of no typed password.
    for (const bool moderator : { true, false }) {
        const std::string marker = passwords::role_marker(moderator, {});
        EXPECT_EQ(passwords::is_moderator(marker, {}), moderator);
        EXPECT_LT(std::stoll(passwords::Decode_pass(marker, {})), 0);
    }
    // Refusals come as db::DbError, also for eleven digits that no 32-bit integer holds.
    for (const char* bad : { "", "12a", "1.5", " 12", "99999999999" })
        EXPECT_THROW(passwords::Encode_pass(bad, '1', {}), db::DbError) << bad;
}

TEST(Passwords, HashIsSaltedAndVerifies)
{
    // Each hash gets its own salt, so two hashes of one password differ and can't be compared as
    // texts; verify has to be asked. "01234" passes because the password counts as a number.
    const std::string first = passwords::hash("1234");
    EXPECT_NE(first, passwords::hash("1234"));
    EXPECT_EQ(first.find("1234"), std::string::npos);
    EXPECT_TRUE(passwords::verify(first, "1234"));
    EXPECT_TRUE(passwords::verify(first, "01234"));   // the same number
    EXPECT_FALSE(passwords::verify(first, "1235"));
}

TEST_F(LoginTest, OldPasswordIsAcceptedOnceThenOnlyItsHashIsStored)
{
    // User 1 as an older copy of the program left it.
    exec("update \"microsoft_sql\" set \"loginfo\" = '611598', \"pwhash\" = null where \"logid\" = '1'");
    // 611598 is the old encoding of 1234 for a moderator, as in the table of the first password
    // test. With no hash stored, the login goes by it.
    log_in("1", "1234");
    // The part after << runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    EXPECT_TRUE(services.message_texts().empty());
    EXPECT_TRUE(prog->frmPass.b);
    EXPECT_FALSE(prog->frmPass.visible());
    EXPECT_TRUE(prog->frmSplash.visible());
    EXPECT_TRUE(prog->frmMain.pupTray.auto_popup());

    // The accepted login has rewritten the row: loginfo now holds just the role marker, from which
    // the role can still be read, and pwhash the hash of the password typed.
    const Rows stored = rows(book(), "select \"loginfo\", \"pwhash\" from \"microsoft_sql\" where \"logid\" = '1'");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0], passwords::role_marker(true, {}));
    EXPECT_EQ(stored[0][1].rfind("$argon2", 0), 0u) << stored[0][1];
    // Nothing the program keeps or shows holds the password or its old form.
    for (const Rows& table : { rows(book(), "select * from \"microsoft_sql\""), rows(book(), "select * from \"transactions\"") })
        for (const auto& row : table)
            for (const auto& cell : row) {
                // The log table is searched as well, since a log message could give the password
                // away too.
                EXPECT_EQ(cell.find("1234"), std::string::npos) << cell;
                EXPECT_EQ(cell.find("611598"), std::string::npos) << cell;
            }
    // The old form is gone: only the password itself opens the account now.
    exec("update \"microsoft_sql\" set \"loginfo\" = '611598' where \"logid\" = '1'");
    EXPECT_TRUE(passwords::check_password(prog->frmPass.adoqTemp, "1", "1234", {}));
    EXPECT_FALSE(passwords::check_password(prog->frmPass.adoqTemp, "1", "1235", {}));
}

TEST_F(LoginTest, LoginWritesOneLogRowWithWorkstationUserDateAndTime)
{
    // 16 December 2026 is day 271 of 1405, which began on 21 March: 186 days in the six months of
    // 31, two months of 30 and 25 more give 05/09/25. The time is written without leading zeros,
    // as 8:5, and the login's row gets voucher number 0.
    std::tm local {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 8;
    local.tm_min = 5;
    local.tm_isdst = -1;
    // The clock has to be set before the login, because the log row takes its date and time from
    // it.
    services.set_now(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    log_in("1", "1234");
    EXPECT_EQ(rows(book(), "select \"sysid\", \"userid\", \"tdate\", \"ttime\", \"des\", \"s#\" from \"transactions\""),
              (Rows { { "1", "1", "05/09/25", "8:5", kLoggedIn, "0" } }));

    // A message longer than its column is cut, not refused.
    prog->frmPass.save_log_file(std::string(200, 'x'), 12);
    EXPECT_EQ(rows(book(), "select length(\"des\"), \"s#\" from \"transactions\" where \"s#\" = 12"), (Rows { { "150", "12" } }));
}

TEST_F(LoginTest, ThreeWrongPasswordsInARunEndItWhateverTheUser)
{
    // A second user is needed to show that the count runs across users: wrong tries for 1, for 2
    // and again for 1 add up to three, while user 77 between them neither counts nor starts the
    // count anew.
    add_user("2", "1111", false, "1111", "1111111111", "1111111111", "1111111111");
    log_in("1", "9999");
    log_in("77", "1234");   // an unknown user is no wrong password
    log_in("2", "9999");
    EXPECT_FALSE(services.terminated());
    log_in("1", "9998");
    EXPECT_TRUE(services.terminated());
    // The unknown number is refused on Enter in its box and again by the login.
    const auto texts = services.message_texts();
    // One text for each of the three wrong passwords, two for the unknown user and the lock-out
    // notice at the end: 3 + 2 + 1.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end() - 1),
              (std::vector<std::string> { kWrongPass, kWrongUser, kWrongUser, kWrongPass, kWrongPass }));
    EXPECT_EQ(texts.back().rfind(kLockOutStart, 0), 0u);
    // Failed attempts leave no row in the log, and neither does the lock-out.
    EXPECT_TRUE(rows(book(), "select * from \"transactions\"").empty());
}

TEST_F(LoginTest, TwoWrongPasswordsThenTheRightOneLogsIn)
{
    log_in("1", "1");
    log_in("1", "2");
    log_in("1", "1234");
    EXPECT_TRUE(prog->frmPass.b);
    EXPECT_EQ(services.message_texts().size(), 2u);
}

TEST_F(LoginTest, TheShippedUserIsStoredHashedAndOpensWithItsPassword)
{
    // This is the state before anyone has logged in: the hash is already there, so the first login
    // has no old form to convert.
    const Rows shipped = rows(book(), "select \"loginfo\", \"pwhash\" from \"microsoft_sql\" where \"logid\" = '1'");
    ASSERT_EQ(shipped.size(), 1u);
    EXPECT_EQ(shipped[0][0], passwords::role_marker(true, {}));
    EXPECT_EQ(shipped[0][1].rfind("$argon2", 0), 0u) << shipped[0][1];
    log_in("1", "1234");
    EXPECT_TRUE(prog->frmPass.b);
    EXPECT_TRUE(prog->frmMain.N76.visible());   // still the moderator
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
}

// A password typed is never shown again, not even in the error of one that is no number,
// and no box takes more digits than a password has.
TEST_F(LoginTest, APasswordIsNeverShownAndItsBoxesHoldFourCharacters)
{
    log_in("1", "98x7");
    // The whole text is compared, so nothing typed can be part of it. This refusal arrives among
    // the errors, not among the messages where wrong passwords are reported.
    EXPECT_EQ(services.take_errors(), (std::vector<std::string> { kNotANumber }));

    services.on_modal("frmChangePass", [&](forms::Form& form) {
        // Label9 on the login window opens the change of password. The script fills its three
        // boxes and cancels, so the stored password is still 1234 for the login below.
        auto& w = static_cast<TfrmChangePass&>(form);
        for (forms::Edit* box : { &w.txtPass, &w.txtNewPass, &w.txtReNewPass }) {
            box->set_focus();
            box->set_text("");
            w.type_text(std::string(10000, '5'));
            EXPECT_EQ(box->text(), "5555") << box->name();
        }
        return ui::ModalResult::Cancel;
    });
    prog->frmPass.Label9.user_click();
    TfrmPass& login = prog->frmPass;
    login.txtPass.set_focus();
    login.txtPass.set_text("");
    // The user number is still in its box from log_in above. Of the nine digits the first four
    // stay, and they are the right password.
    login.type_text("123456789");
    EXPECT_EQ(login.txtPass.text(), "1234");
    login.press(forms::Key::Enter);
    EXPECT_TRUE(login.b);
}

TEST_F(LoginTest, BadInputIsRefusedAndWritesNothing)
{
    const Rows stored = rows(book(), "select \"loginfo\", \"pwhash\" from \"microsoft_sql\"");
    log_in("abc", "1234");
    // A user number that is no number is refused like an unknown one: on Enter in its box and
    // again at the login.
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kWrongUser, kWrongUser }));
    // Not a number: said in Persian, no failure counted, nothing stored.
    for (int i = 0; i < 3; ++i)
        log_in("1", "12x4");
    EXPECT_EQ(services.take_errors(), std::vector<std::string>(3, kNotANumber));
    // Three wrong passwords would have ended the program by now; three that are no number do not.
    EXPECT_FALSE(services.terminated());
    EXPECT_FALSE(prog->frmPass.b);
    EXPECT_TRUE(rows(book(), "select * from \"transactions\"").empty());
    EXPECT_EQ(rows(book(), "select \"loginfo\", \"pwhash\" from \"microsoft_sql\""), stored);
}

TEST_F(LoginTest, DueChequeSettingIsWrittenWhenAbsentAndMirrored)
{
    ini::IniFile settings(settings_file());
    // Both keys are taken away so that the login starts without them and has to write its own
    // value. The "0" it stores leaves chkShow unticked while boolExpired is set.
    settings.erase_key("Setting", "cheq");
    settings.erase_key("Setting", "E6");
    log_in("1", "1234");
    // Read through the object made before the login, which thus has to see what the program has
    // written to the file since.
    EXPECT_EQ(settings.read_string("Setting", "cheq"), "0");
    EXPECT_FALSE(prog->frmAlarmExpired.chkShow.checked());
    EXPECT_TRUE(prog->frmPass.boolExpired);
}

// One user with the stored rights and what those should give. The rights are strings of '0' and
// '1' read by position; a null or empty string gives no right, and a string that is too short
// gives none for the places it lacks. levels is a setting of the books and not of the user: at 1
// the commands for the second detail level go, even for a moderator.
struct RightsCase {
    const char* name;
    bool moderator;
    const char* setting;
    const char* doc;
    const char* rep;
    const char* tools;
    int levels;
    std::vector<std::string> visible;
    std::vector<std::string> hidden;
    // Ribbon captions and the window each opens ("" for none).
    std::vector<std::pair<std::string, std::string>> ribbon;
};

class RightsTest : public LoginTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(RightsTest, CommandsAndRibbonFollowRightsAndLevels)
{
    const RightsCase& c = GetParam();
    exec("update \"controls_velmoran\" set \"levels\" = " + std::to_string(c.levels));
    add_user("5", "4321", c.moderator, c.setting, c.doc, c.rep, c.tools);
    // The windows are modal, so their closing is arranged before the buttons are clicked.
    // script_done at the end then tells whether what was arranged has been used.
    for (const auto& [caption, window] : c.ribbon)
        if (!window.empty())
            services.close_modal_with(window, ui::ModalResult::Cancel);

    log_in("5", "4321");
    ASSERT_TRUE(prog->frmPass.b) << services.message_texts().size();
    // Set inside the script: if the main window never came up, the expectations in there would not
    // run and the test could pass without them.
    bool shown = false;
    through_splash([&](TfrmMain& main) {
        shown = true;
        // visible() is the item's own flag, regardless of its group: the user without rights has
        // N105 visible though its group N7 is hidden.
        for (const auto& name : c.visible)
            EXPECT_TRUE(main.MainMenu1.find_item(name)->visible()) << name;
        for (const auto& name : c.hidden)
            EXPECT_FALSE(main.MainMenu1.find_item(name)->visible()) << name;
        for (const auto& [caption, window] : c.ribbon) {
            // A button whose command is hidden can still be found and clicked; it then opens
            // nothing, which is what an empty window name stands for.
            forms::Button* button = main.ribbon_button("", "", caption);
            // ASSERT leaves just this script, not the test, so the checks after through_splash
            // still run.
            ASSERT_NE(button, nullptr) << caption;
            // Forgets the windows shown so far, so that the list below holds those of this click
            // alone.
            services.clear_record();
            button->click();
            std::vector<std::string> expected;
            if (!window.empty())
                expected.push_back(window);
            EXPECT_EQ(services.shown_forms(), expected) << caption;
        }
        main.N78.click();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(services.terminated());
    EXPECT_TRUE(services.script_done());
}

// ModeratorOneLevel loses the second level's commands in spite of full rights. PartialOrdinaryUser
// has one document right, the first, which is enough for N6 and its ribbon button but not for N10
// or N11. ShortDocumentString has eight characters where the others have ten, so N14 stays while
// N124 and N127 go. For NoRightsAtAll the log and reference number buttons still open their
// windows.
INSTANTIATE_TEST_SUITE_P(
    Users, RightsTest,
    ::testing::Values(
        RightsCase { "ModeratorTwoLevels", true, "1111", "1111111111", "1111111111", "1111111111", 2,
                     { "N6", "N11", "N23", "N100", "N76", "N25", "N117" }, {},
                     { { kIssue, "frmSanad" }, { kDelete, "frmDelS" }, { kDetailLevel2, "frmTafsil" },
                       { kEightColumnSubDetail, "frmTMoein8" }, { kUsers, "frmPassword" }, { kLogger, "frmLogger" },
                       { kBanks, "frmBanks" } } },
        RightsCase { "ModeratorOneLevel", true, "1111", "1111111111", "1111111111", "1111111111", 1,
                     { "N6", "N4", "N48" }, { "N23", "N49", "N50", "N100", "N56", "N33", "N45" },
                     { { kDetailLevel2, "" }, { kEightColumnSubDetail, "" } } },
        RightsCase { "PartialOrdinaryUser", false, "1111", "1000000000", "0000000000", "0000000000", 2,
                     { "N5", "N6", "N1", "N24", "N107", "N108" },
                     { "N10", "N11", "N127", "N25", "N29", "N76", "N15", "N19" },
                     { { kIssue, "frmSanad" }, { kDelete, "" }, { kUsers, "" }, { kLogger, "frmLogger" },
                       { kBanks, "frmBanks" }, { kByReference, "frmAtfShow" } } },
        RightsCase { "ShortDocumentString", false, "1000", "11111111", nullptr, "", 2,
                     { "N6", "N14" }, { "N124", "N127", "N2", "N25", "N15" }, { { kMerge, "" } } },
        RightsCase { "NoRightsAtAll", false, nullptr, nullptr, nullptr, nullptr, 2,
                     { "N108", "N105", "N77", "N78", "N104", "Restart1" },
                     { "N5", "N6", "N1", "N2", "N24", "N25", "N7", "N15", "N86", "N76" },
                     { { kIssue, "" }, { kByReference, "frmAtfShow" }, { kLogger, "frmLogger" } } }),
    [](const auto& info) { return std::string(info.param.name); });

struct PlainUser {
    const char* name;
    const char* setting;
    const char* doc;
    const char* rep;
    const char* tools;
    bool workplaces;
};

class ButtonsWithoutACommand : public LoginTest, public ::testing::WithParamInterface<PlainUser> {};

// The ribbon's buttons that open a window of their own ask for no right; only the
// workplaces, where whole books are made and dropped, ask for the restore right.
TEST_P(ButtonsWithoutACommand, ActForAnOrdinaryUser)
{
    // An entry is a whole caption and the window it opens. frmLogger is there twice because two
    // buttons lead to it.
    const std::vector<std::pair<std::string, std::string>> open_to_all = {
        { "بهینه سازی(&T)", "frmDbOptimizer" },
        { "واقعه نگار(&V)", "frmLogger" },
        { "واقعه نگار(&X)", "frmLogger" },
        { "ورود کد دریافتنی و پرداختنی(&X)", "frmDarPar" },
        { "تعریف حسابهای بانکی(&Z)", "frmBanks" },
        { "مدیریت اسناد دریافتنی(&Z)", "frmDarCheqsGrid" },
        { "ثبت دریافت / پرداخت(&Y)", "frmDP" },
        { "مشاهده دریافت / پرداخت ها(&X)", "frmDPGrid" },
        { "تعریف هزینه ها(&Z)", "frmCost" },
        { "حسابهایی که ماهیت آنها رعایت نشده است(&W)", "frmTeydorehProblems" },
        { "سود و زیان(&X)", "frmSoodZiyan" },
    };
    const PlainUser& user = GetParam();
    add_user("5", "4321", false, user.setting, user.doc, user.rep, user.tools);
    log_in("5", "4321");
    ASSERT_TRUE(prog->frmPass.b);
    bool shown = false;
    through_splash([&](TfrmMain& main) {
        shown = true;
        for (const auto& [caption, window] : open_to_all) {
            services.clear_record();
            services.close_modal_with(window, ui::ModalResult::Cancel);
            main.ribbon_button("", "", caption)->click();
            EXPECT_EQ(services.shown_forms(), std::vector<std::string> { window }) << caption;
        }
        services.clear_record();
        // For a user without the right nothing is arranged, as no window should come.
        if (user.workplaces)
            services.close_modal_with("frmWorkPlace", ui::ModalResult::Cancel);
        main.ribbon_button("", "", "مدیریت محیط های کاری(&Y)")->click();
        EXPECT_EQ(services.shown_forms().size(), user.workplaces ? 1u : 0u);
        // The backup of every workplace asks its dialog, which confirms; cancelled, nothing.
        services.answer_save(std::nullopt);
        main.ribbon_button("", "", "تهیه پشتیبان از تمام محیط های کاری(&X)")->click();
        // The dialog comes up for each of these users, so asking where to save takes no right. The
        // record was cleared above, so dialogs of the earlier buttons do not count.
        EXPECT_EQ(services.dialogs().size(), 1u);
        main.N78.click();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(services.script_done());
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
}

// The third user has a single '1' in the tools string, the sixth character. Together with the last
// one of the setting string it opens the workplaces just as the full strings do.
INSTANTIATE_TEST_SUITE_P(
    Users, ButtonsWithoutACommand,
    ::testing::Values(PlainUser { "NoRights", nullptr, nullptr, nullptr, nullptr, false },
                      PlainUser { "EveryRight", "1111", "1111111111", "1111111111", "1111111111", true },
                      PlainUser { "OnlyTheRestoreRight", "0001", nullptr, nullptr, "0000010000", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, LevelsZeroWarnsOnceWhenTheMainWindowShows)
{
    exec("update \"controls_velmoran\" set \"levels\" = 0");
    log_in("1", "1234");
    through_splash([](TfrmMain& main) { main.N78.click(); });
    // The login itself gives no message, so the one text in the list is the main window's warning.
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kNoLevels }));
}

TEST_F(LoginTest, TypingTheProductNameSkipsTheWait)
{
    log_in("1", "1234");
    bool shown = false;
    // The main window opens while the letters are being typed, so its script stands ready before.
    // The clock is not moved, which rules out that the wait simply ran to its end.
    services.on_modal("frmMain", [&](forms::Form& form) {
        shown = true;
        static_cast<TfrmMain&>(form).N78.click();
        return ui::ModalResult::None;
    });
    prog->frmSplash.type_text("vusk");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(prog->frmSplash.visible());
}

TEST_F(LoginTest, AnotherKeyFirstMakesTheSkipImpossible)
{
    log_in("1", "1234");
    // The right letters follow the wrong one and still do not count; the splash goes on waiting
    // and ends in the usual way.
    prog->frmSplash.type_text("xvusk");
    EXPECT_TRUE(prog->frmSplash.visible());
    through_splash([](TfrmMain& main) { main.N78.click(); });
    EXPECT_FALSE(prog->frmSplash.visible());
}

TEST_F(LoginTest, ClosePromptCancelKeepsTheWindowAndExitClosesWithoutIt)
{
    log_in("1", "1234");
    through_splash([&](TfrmMain& main) {
        main.RepTitle = "Heading";
        // Answers the backup question that close_request brings up. With Cancel the window stays
        // and the program goes on.
        services.answer_next(ui::ModalResult::Cancel);
        main.close_request();
        EXPECT_TRUE(main.visible());
        EXPECT_EQ(services.message_texts().back(), kBackupPrompt);
        EXPECT_FALSE(services.terminated());
        forms::Button* exit = main.ribbon_button("", "", kExit);
        ASSERT_NE(exit, nullptr);
        exit->click();
    });
    // Still one message: the exit button closes without asking about the backup.
    EXPECT_EQ(services.message_texts().size(), 1u);
    EXPECT_TRUE(services.terminated());
    EXPECT_FALSE(prog->frmMain.visible());
    ini::IniFile beside(settings_file());
    EXPECT_EQ(beside.read_string("Setting", "title"), "Heading");
    // The level-1 placeholder is the only code-0 detail row left.
    EXPECT_EQ(rows(book(), "select \"T#\", \"TName\", \"tl\", \"active\" from \"Tafsil\" where \"T#\" = 0"),
              (Rows { { "0", " ", "1", "0" } }));
}

TEST_F(LoginTest, SwitchUserStartsANewCopyWithoutPromptOrExitBackup)
{
    log_in("1", "1234");
    through_splash([&](TfrmMain& main) { main.N77.click(); });
    EXPECT_TRUE(services.terminated());
    EXPECT_TRUE(services.message_texts().empty());
    ASSERT_FALSE(services.desktop_requests().empty());
    EXPECT_EQ(services.desktop_requests().back().request, ui::DesktopRequest::RunProgram);
    EXPECT_EQ(services.desktop_requests().back().argument, program_path().string());
    // Both code-0 rows are still there. Leaving by the exit button would have reduced them to the
    // level-1 placeholder.
    EXPECT_EQ(rows(book(), "select count(*) from \"Tafsil\" where \"T#\" = 0"), (Rows { { "2" } }));
    // The new copy is not refused as a second one.
    ui::ScriptedServices next_services;
    // Started while the first Program object still exists, so that one must have given up its
    // place as the running copy when it ended.
    Program next(next_services, program_path());
    next.start();
    EXPECT_TRUE(next_services.message_texts().empty());
}

// The command table: every command in its group with its caption, and a click through a
// command showing its window with the modes it sets.

struct Expected {
    const char* name;
    const char* group;   // "" for a group of the top
    const char* caption;
};

// The commands in their order; blanks and letters are as the users see them.
const Expected kCommands[] = {
    { "N5", "", "اسناد" },
    { "N6", "N5", "صدور سند" },
    { "N10", "N5", "مشاهده وضعيت سند" },
    { "N11", "N5", "حذف سند" },
    { "N127", "N5", "ادغام اسناد" },
    { "N12", "N5", "جابجائي اسناد" },
    { "N84", "N5", "کپي گيري از سند" },
    { "N13", "N5", "قطعي کردن اسناد" },
    { "N102", "N5", "مرتب سازي اسناد" },
    { "N103", "N102", "بر حسب تاريخ سند" },
    { "N14", "N5", "فيلترينگ" },
    { "N124", "N5", "انتقال از کدی به کد جدید" },
    { "N1", "", "تعاريف اوليه" },
    { "N2", "N1", "کل" },
    { "N3", "N1", "معين" },
    { "N4", "N1", "تفصيل" },
    { "N23", "N1", "ريز تفصيل" },
    { "N122", "N1", "اطلاعات شرکتها" },
    { "N123", "N1", "شرح هاي استاندارد" },
    { "N125", "N1", "سرفصل های حسابداری" },
    { "N126", "N1", "گروه های تفصیلی" },
    { "N107", "", "&فروش" },
    { "N121", "N107", "تعريف واحدهاي سنجش" },
    { "N108", "N107", "تعريف کالاها/خدمات" },
    { "N109", "N107", "تعريف شخص/شرکت" },
    { "N114", "N107", "صدور فاکتور فروش" },
    { "N24", "", "گزارشات" },
    { "N25", "N24", "سند حسابداري" },
    { "N26", "N24", "خلاصه اسناد صادره" },
    { "N59", "N24", "اسناد پرداختني / دريافتني" },
    { "N69", "N59", "اسناد پرداختني" },
    { "N70", "N59", "اسناد دريافتني" },
    { "N98", "N59", "چك هاي سررسيد شده" },
    { "N27", "N24", "گردش حساب" },
    { "N55", "N27", "گردش حساب تفصيلي" },
    { "N56", "N27", "گردش حساب ريزتفصيلي" },
    { "N28", "N24", "تراز" },
    { "N29", "N28", "تراز كل" },
    { "N30", "N28", "تراز معين" },
    { "N32", "N28", "تراز تفصيلي" },
    { "N33", "N28", "تراز ريز تفصيلي" },
    { "N106", "N28", "تراز انتخابي" },
    { "N34", "N28", "تراز تفصيلي مستقل" },
    { "N35", "N28", "تراز عمليات" },
    { "N50", "N28", "تراز ريزتفصيلي مستقل" },
    { "N111", "N28", "تراز ريز تفصيلي مستقل1" },
    { "N211", "N28", "تراز ريزتفصيلي مستقل2" },
    { "N311", "N28", "تراز ريزتفصيلي مستقل3" },
    { "N411", "N28", "تراز ريزتفصيلي مستقل4" },
    { "N54", "N28", "تراز ريزتفصيلي مستقل5" },
    { "N64", "N28", "تراز ريزتفصيلي مستقل6" },
    { "d3", "N28", "مرور حساب ها" },
    { "N83", "N24", "تراز 8 ستوني" },
    { "N36", "N83", "حساب هاي كل" },
    { "N37", "N83", "حساب هاي معين" },
    { "N57", "N83", "حساب هاي تفصيلي" },
    { "N100", "N83", "حساب هاي ريز تفصيلي" },
    { "N38", "N24", "دفاتر" },
    { "N39", "N38", "دفتر روزنامه" },
    { "N40", "N38", "دفتر كل" },
    { "N43", "N38", "دفتر معين" },
    { "N44", "N38", "دفتر تفصيلي" },
    { "N45", "N38", "دفتر ريز تفصيلي" },
    { "N46", "N24", "عناوين حساب" },
    { "N47", "N46", "كل و معين" },
    { "N48", "N46", "تفصيل" },
    { "N49", "N46", "ريز تفصيل" },
    { "RizTafsil1", "N46", "ريز تفصيل1" },
    { "RizTafsil2", "N46", "ريزتفصيل2" },
    { "RizTafsil3", "N46", "ريز تفصيل3" },
    { "RizTafsil4", "N46", "ريزتفصيل4" },
    { "RizTafsil5", "N46", "ريزتفصيل5" },
    { "RizTafsil6", "N46", "ريزتفصيل6" },
    { "N115", "N24", "فروش" },
    { "N116", "N115", "فاکتور فروش" },
    { "N118", "N24", "مغايرت بانکي" },
    { "N58", "N24", "تغيير سربرگ گزارشات" },
    { "N7", "", "امكانات" },
    { "N15", "N7", "تغيير سال مالي جاري" },
    { "N16", "N7", "صدور سند افتتاحيه" },
    { "N17", "N7", "صدور سند اختتاميه" },
    { "N117", "N7", "ثبت صورتحساب بانکي" },
    { "N86", "N7", "جستجو" },
    { "N19", "N7", "تهيه نسخه پشتيبان از اطلاعات" },
    { "N20", "N7", "بازيابي اطلاعات از نسخه پشتيبان" },
    { "N79", "N7", "دفترچه تلفن" },
    { "N76", "N7", "مديريت كاربرهاي سيستم" },
    { "N105", "N7", "تغيير رمز عبور" },
    { "N77", "N7", " خروج و تغيير كاربر (Switch User)" },
    { "N99", "N7", "هشدار دهنده چك هاي سررسيد شده" },
    { "N67", "N7", "خاموش كردن سيستم" },
    { "N78", "N67", "خروج از سيستم حسابداري مالي" },
    { "Restart1", "N67", "  راه انداري مجدد (Restart)" },
    { "Shutdown1", "N67", "خاموش كردن سيستم (Shutdown)" },
    { "Logoff1", "N67", "خروج و تغيير كاربر ويندوز (Logoff)" },
    { "N60", "", "کمک" },
    { "N104", "N60", "راهنماي  سيستم" },
};

TEST_F(LoginTest, EveryCommandStandsInItsGroupWithItsCaption)
{
    TfrmMain& main = prog->frmMain;
    std::vector<const forms::MenuItem*> in_order;
    // Walks the menu depth first, with a group before its members, which is the order of
    // kCommands. It is a std::function because the lambda has to call itself.
    const std::function<void(const forms::MenuItems&)> collect = [&](const forms::MenuItems& holder) {
        for (const forms::MenuItem* item : holder.items()) {
            in_order.push_back(item);
            collect(*item);
        }
    };
    collect(main.MainMenu1);
    // Stops the test here if the counts differ, since the loop below uses one index for both
    // lists.
    ASSERT_EQ(in_order.size(), std::size(kCommands));
    for (std::size_t i = 0; i < in_order.size(); ++i) {
        const Expected& e = kCommands[i];
        const forms::MenuItem& item = *in_order[i];
        EXPECT_EQ(item.name(), e.name);
        EXPECT_EQ(item.caption(), e.caption) << e.name;
        // The parent is compared by address: the main menu itself for an empty group name,
        // otherwise the item of that name.
        const forms::MenuItems* group = &main.MainMenu1;
        if (*e.group)
            group = main.MainMenu1.find_item(e.group);
        EXPECT_EQ(&item.parent(), group) << e.name;
        // Nobody has logged in, so no right has hidden anything yet.
        EXPECT_TRUE(item.visible()) << e.name;
    }
    // A group runs nothing; every other command runs something, but the sales invoice.
    for (const Expected& e : kCommands) {
        const forms::MenuItem& item = *main.MainMenu1.find_item(e.name);
        // An item without members is taken to be a command that runs. N114 is the exception: it
        // has neither members nor an action.
        const bool runs = item.item_count() == 0 && std::string(e.name) != "N114";
        EXPECT_EQ(static_cast<bool>(item.on_click), runs) << e.name;
    }
}

TEST_F(LoginTest, EveryControlACommandSetsIsOnItsWindow)
{
    using Kind = commands::Step::Kind;
    // The steps name their controls as text, so the compiler can't catch a misspelt name or a
    // control of the wrong type. For rows that have a window, its function picks the form out of
    // the program, and the names are looked up there.
    for (const commands::Command& row : TfrmMain::command_table()) {
        if (!row.click.window)
            continue;
        forms::Form& window = row.click.window(*prog);
        for (const commands::Step& step : row.click.steps) {
            if (step.kind != Kind::Show && step.kind != Kind::Hide && step.kind != Kind::Label)
                continue;
            const forms::Component* component = window.find_component(step.control);
            ASSERT_NE(component, nullptr) << window.name() << "." << step.control;
            // A Label step needs a label to act on, while showing and hiding work on any control.
            const bool fits = step.kind == Kind::Label ? dynamic_cast<const forms::Label*>(component) != nullptr
                                                       : dynamic_cast<const forms::Control*>(component) != nullptr;
            EXPECT_TRUE(fits) << window.name() << "." << step.control;
        }
    }
}

// modal decides when check runs: a modal window is closed again by the time the click returns, so
// it has to be checked from inside.
struct ClickCase {
    const char* command;
    const char* window;   // "" when the command shows none
    bool modal;
    // Runs while the window is up (or after the click, for none); the main window beside it.
    std::function<void(Program&, TfrmMain&)> check;
};

TEST_F(LoginTest, ACommandShowsItsWindowWithTheModesItSets)
{
    // What a command sets sits in two places: modes and captions in its own window, and for some
    // reports also a kind number in the main window, as intTarazKind 2 after N30 and intDaftarKind
    // 4 after N45. N114 shows nothing at all.
    const ClickCase cases[] = {
        { "N2", "frmKol", true, [](Program&, TfrmMain&) {} },
        { "N23", "frmTafsil", true,
          [](Program& p, TfrmMain&) {
              EXPECT_EQ(p.frmTafsil.intTLevel, 2);
              EXPECT_EQ(p.frmTafsil.lblLevel.caption(), "2");
          } },
        { "N69", "frmSPar", true,
          [](Program& p, TfrmMain&) {
              EXPECT_EQ(p.frmSPar.caption(), "ليست اسناد پرداختني");
              EXPECT_TRUE(p.frmSPar.boolpar);
          } },
        { "N49", "frmOR", true,
          [](Program& p, TfrmMain&) {
              EXPECT_TRUE(p.frmOR.pnlT.visible());
              EXPECT_EQ(p.frmOR.strTL, "2");
          } },
        { "N25", "frmOR", true,
          [](Program& p, TfrmMain&) {
              EXPECT_TRUE(p.frmOR.pnlSanad.visible());
              EXPECT_EQ(p.frmOR.caption(), "گزارش اسناد حسابداري");
              // The code-0 rows of both levels gave way to the level-1 placeholder alone.
              EXPECT_EQ(rows(p.dmHoruf.ADOConnection, "select \"T#\", \"tl\", \"active\" from \"Tafsil\" where \"T#\" = 0"),
                        (Rows { { "0", "1", "0" } }));
          } },
        { "N37", "frmTkol8", true,
          [](Program& p, TfrmMain&) {
              EXPECT_EQ(p.frmTkol8.Label7.caption(), "گزارش تراز معين 8 ستوني ");
              EXPECT_TRUE(p.frmTkol8.btnMoeinShow.visible());
          } },
        { "N30", "frmTKol", false,
          [](Program& p, TfrmMain& m) {
              const TfrmTKol& w = p.frmTKol;
              EXPECT_EQ(w.caption(), "تراز معين");
              EXPECT_TRUE(w.pnlK.visible());
              EXPECT_FALSE(w.btnShow.visible());
              EXPECT_TRUE(w.btnShowMoein.visible());
              EXPECT_TRUE(w.btnBackToTKol.visible());
              EXPECT_EQ(m.intTarazKind, 2);
          } },
        { "N45", "frmDaftRizTaf", false,
          [](Program& p, TfrmMain& m) {
              EXPECT_EQ(p.frmDaftRizTaf.caption(), "گزارش دفتر ريز تفصيلي");
              EXPECT_EQ(p.frmDaftRizTaf.strTafLevel, "2");
              EXPECT_EQ(m.intDaftarKind, 4);
          } },
        { "N14", "frmFilter", false, [](Program& p, TfrmMain&) { EXPECT_FALSE(p.frmFilter.alpha_blend()); } },
        { "N114", "", false, [](Program&, TfrmMain&) {} },
    };
    TfrmMain& main = prog->frmMain;
    // Set to true so that the false seen in the N14 case must come from the command.
    prog->frmFilter.set_alpha_blend(true);
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.command);
        services.clear_record();
        // Tells whether check ran, which for a modal window depends on the window having opened.
        bool checked = false;
        if (c.modal)
            services.on_modal(c.window, [&](forms::Form&) {
                c.check(*prog, main);
                checked = true;
                return ui::ModalResult::Cancel;
            });
        main.MainMenu1.find_item(c.command)->click();
        std::vector<std::string> shown;
        if (*c.window)
            shown.push_back(c.window);
        EXPECT_EQ(services.shown_forms(), shown);
        if (!c.modal) {
            c.check(*prog, main);
            checked = true;
        }
        EXPECT_TRUE(checked);
        // Windows that are not modal stay open after the click; they are closed so that the next
        // command starts without them.
        for (forms::Form* form : prog->forms())
            if (form != &main && form->visible())
                form->close();
        EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    }
    EXPECT_TRUE(services.script_done());
}

TEST_F(LoginTest, TheDesktopCommandsAndHelpAskTheDesktop)
{
    services.clear_record();
    TfrmMain& main = prog->frmMain;
    // The scripted services keep a list of such requests, which is read below in the order of
    // these clicks.
    for (forms::MenuItem* item : { &main.Restart1, &main.Shutdown1, &main.Logoff1, &main.N104 })
        item->click();
    const auto& asked = services.desktop_requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].request, ui::DesktopRequest::Restart);
    EXPECT_EQ(asked[1].request, ui::DesktopRequest::ShutDown);
    EXPECT_EQ(asked[2].request, ui::DesktopRequest::LogOff);
    EXPECT_EQ(asked[3].request, ui::DesktopRequest::Help);
    EXPECT_EQ(asked[3].argument, main.help_file());
    EXPECT_TRUE(services.shown_forms().empty());
    // The program only asks: it does not end itself, even for a restart or a shutdown.
    EXPECT_FALSE(services.terminated());
}

}  // namespace
