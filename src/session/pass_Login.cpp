/*
 * Takes a user from the login boxes into the program. btnGoClick checks the name, then the
 * password, and on success sets which menu items the user sees, logs the entry, runs the
 * due-cheque alert and hands over to the splash window. The password helpers and the log share
 * adoqTemp, so a result left open there does not outlive the next call. The settings file must be
 * loaded by FormCreate first, since the old password key and the alert's day count come from it.
 */
#include "session/pass_Unit.h"

#include "platform/db/error.h"
#include "platform/forms/utf8.h"
#include "program/Program.h"
#include "session/About_Unit.h"
#include "session/ChangePass_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/Splash_Unit.h"
#include "session/main_Unit.h"
#include "treasury/AlarmExpired_Unit.h"
#include "session/SchemaSteps.h"
#include "session/ShamsiDate.h"

#include <chrono>
#include <ctime>
#include <exception>

namespace {

const char* const kTitle = " سيستم مکانيزه حسابداري مالي ";
const char* const kProduct = "ولموران";
const char* const kMakerLine = " محصول ";
const char* const kMaker = "کوئنفور";
const char* const kEnglishHead = " ";
const char* const kEnglishName = "Velmoran";
const char* const kEnglishTail = " Accounting Software ";
// The maker's web address, between blanks as the line shows it.
const char* const kSite = " www.quenfor.com ";
const char* const kLoginBox = " ورود به سيستم ";
const char* const kUserLabel = " نـــام كاربــــــر : ";
const char* const kPassLabel = " رمز عبـــــــور : ";
const char* const kChangePass = "  تـغـيـيـر رمــــــــــــــــــــــز عـبـور ";
const char* const kGo = " ورود ";
const char* const kExit = " خروج ";

const char* const kWrongUser = "شماره كاربري اشتباه است";
const char* const kNoUser = "نام كاربري را وارد كنيد";
const char* const kNoPass = "رمز عبور را وارد كنيد";
const char* const kWrongPass = "رمز عبور اشتباه است";
const char* const kLoggedIn = "کاربري وارد سيستم شد ";

std::string lock_out_text()
{
    std::string text;
    for (const char* part : { "هشدار: مرکز امنيت ",
                              "ولموران",
                              " ",
                              "عملياتي که در حال انجام آن هستيد را غير امن تشخيص داده و از آن ممانعت مي کند.",
                              " براي توضيحاب بيشتر با ",
                              "کوئنفور",
                              " ",
                              "تماس حاصل کنيد" })
        text += part;
    return text;
}

constexpr forms::Color kFocusColor = 0x005EFFFF;

// Moves the focus where the window can take it (not while it is hidden).
void focus(forms::Control& control)
{
    if (control.can_focus())
        control.set_focus();
}

bool granted(const std::string& rights, std::size_t position)
{
    // A string shorter than the position refuses it: with "111", position 2 is granted and
    // position 5 is not. An empty string therefore grants nothing.
    return position < rights.size() && rights[position] == '1';
}

// The first count characters: a log row never fails for a text longer than its column.
std::string cut(const std::string& text, int count)
{
    // Lengths are counted in UTF-8 characters, not bytes, so a Persian letter is not split.
    // cut("12345", 3) gives "123", and a shorter text comes back whole.
    return forms::utf8::length(text) <= count ? text : forms::utf8::mid(text, 0, count);
}

}  // namespace

void TfrmPass::wire_login_events()
{
    txtID.set_password_char("*");
    txtPass.set_password_char("*");
    txtPass.set_max_length(passwords::max_digits);
    // The handlers capture the pointer by value, because the loop variable is gone by the time a
    // box gains or loses the focus.
    for (forms::Edit* box : { &txtID, &txtPass }) {
        box->set_bidi_mode(forms::BidiMode::LeftToRight);
        box->on_enter = [box] { box->set_color(kFocusColor); };
        box->on_exit = [box] { box->set_color(forms::clWhite); };
    }
    txtID.on_key_press = [this](forms::KeyPressEvent& e) { txtIDKeyPress(e); };
    txtPass.on_key_press = [this](forms::KeyPressEvent& e) { txtPassKeyPress(e); };
    btnGo.on_click = [this] { btnGoClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    on_close = [this](forms::CloseAction& action) { FormClose(action); };

    GroupBox2.set_caption(kLoginBox);
    Label1.set_caption(kUserLabel);
    Label2.set_caption(kPassLabel);
    Label9.set_caption(kChangePass);
    Label9.set_font_color(forms::clBlue);
    Label9.on_click = [this] { prog.frmChangePass.show_modal(); };
    Label4.on_click = [this] { prog.frmAbout.show_modal(); };
    btnGo.set_caption(kGo);
    btnExit.set_caption(kExit);
    // The underline follows the mouse to mark these two labels as clickable. The font is copied,
    // changed and set back whole, so size and colour stay as they were.
    for (forms::Label* label : { &Label4, &Label9 }) {
        label->on_mouse_enter = [label] {
            forms::Font font = label->font();
            font.underline = true;
            label->set_font(font);
        };
        label->on_mouse_leave = [label] {
            forms::Font font = label->font();
            font.underline = false;
            label->set_font(font);
        };
    }
}

void TfrmPass::set_product_labels()
{
    Label4.set_caption(std::string(kTitle) + kProduct);
    Label5.set_caption(std::string(kMakerLine) + kMaker);
    lblSite.set_caption(kSite);
    lblProductNameEN.set_caption(std::string(kEnglishHead) + kEnglishName + kEnglishTail);
}

passwords::OldKey TfrmPass::old_key() const
{
    // Reads the settings at every call, so it needs myIniFile1 as FormCreate loads it.
    return passwords::old_key(myIniFile1);
}

bool TfrmPass::if_user_exist(const std::string& user)
{
    return passwords::user_exists(adoqTemp, user);
}

bool TfrmPass::if_id_match_with_pass(const std::string& user, const std::string& encoded)
{
    // Compares the old form only: a user whose pwhash is filled does not match here, even when
    // loginfo equals the encoded text. An unknown user gives false as well.
    const auto stored = passwords::read_user(adoqTemp, user);
    return stored && stored->pwhash.empty() && stored->loginfo == encoded;
}

bool TfrmPass::if_user_is_moderator(const std::string& user)
{
    const auto stored = passwords::read_user(adoqTemp, user);
    // The role is held inside loginfo and needs the old key to be read, so loginfo still matters
    // for a user who already has a pwhash. An unknown user is no moderator.
    return stored && passwords::is_moderator(stored->loginfo, old_key());
}

std::string TfrmPass::Encode_pass(const std::string& password, char role_digit)
{
    return passwords::Encode_pass(password, role_digit, old_key());
}

void TfrmPass::txtIDKeyPress(forms::KeyPressEvent& e)
{
    // Only Enter in a filled box is handled; other keys go on to the edit box. The key is cleared
    // before any message box opens.
    if (e.ch != "\r" || txtID.text().empty())
        return;
    e.clear();
    if (if_user_exist(txtID.text())) {
        txtPass.select_all();
        focus(txtPass);
    } else {
        services().message_box(kWrongUser, "", ui::MessageKind::Error, ui::Buttons::Ok);
        txtID.select_all();
        focus(txtID);
    }
}

void TfrmPass::txtPassKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtID.text().empty() || txtPass.text().empty())
        return;
    e.clear();
    // Goes through the button, so Enter and the mouse run the same checks in btnGoClick.
    btnGo.click();
}

void TfrmPass::btnGoClick()
{
    const std::string user = txtID.text();
    if (user.empty()) {
        services().message_box(kNoUser, "", ui::MessageKind::Error, ui::Buttons::Ok);
        focus(txtID);
        return;
    }
    if (txtPass.text().empty()) {
        services().message_box(kNoPass, "", ui::MessageKind::Error, ui::Buttons::Ok);
        focus(txtPass);
        return;
    }
    // An unknown user stops here and does not count as a failure; only a wrong password raises
    // intFailures.
    if (!if_user_exist(user)) {
        services().message_box(kWrongUser, "", ui::MessageKind::Error, ui::Buttons::Ok);
        txtID.select_all();
        focus(txtID);
        return;
    }
    // The login is the first to write to the book: the day's backup comes first.
    prog.frmMain.wait_for_start_backup();
    // A password that is not a number fails here, before anything is counted.
    if (!passwords::check_password(adoqTemp, user, txtPass.text(), old_key())) {
        services().message_box(kWrongPass, "", ui::MessageKind::Error, ui::Buttons::Ok);
        txtPass.select_all();
        focus(txtPass);
        // The count rises before it is compared, so with 2 failures behind it the next wrong
        // password makes 3 and ends the program. A successful login sets it back to 0.
        if (++intFailures >= 3) {
            services().message_box(lock_out_text(), "", ui::MessageKind::Error, ui::Buttons::Ok);
            services().terminate();
        }
        return;
    }

    // This item doubles as the session's role flag: is_moderator_session in the main window reads
    // its visibility, so hiding or showing it for another reason would change the user's rights.
    prog.frmMain.N76.set_visible(if_user_is_moderator(user));
    init_menos_visiblity(user);
    intFailures = 0;
    // From here on FormClose lets the window go without ending the program.
    b = true;
    hide();
    // Undoes FormActivate, which turns the tray menu off while the login window is up.
    prog.frmMain.pupTray.set_auto_popup(true);
    save_log_file(kLoggedIn, 0);

    // The alert runs once per run; boolExpired makes a later login skip it.
    if (!boolExpired) {
        // The day count is looked for under cheq, then under E6. With neither present, "0" is
        // written to cheq, and "0" means no alert. A value such as "7" ticks the box in the alarm
        // window, fills in 7 and runs the report.
        std::string days = myIniFile1.read_string("Setting", "cheq");
        if (days.empty())
            days = myIniFile1.read_string("Setting", "E6");
        if (days.empty()) {
            days = "0";
            myIniFile1.write_string("Setting", "cheq", "0");
        }
        if (days != "0") {
            prog.frmAlarmExpired.chkShow.set_checked(true);
            prog.frmAlarmExpired.txtN_Day.set_text(days);
            // The user is logged in by now: a failing alert is shown and the run goes on.
            try {
                show_expired_on_run(days);
            } catch (const std::exception& error) {
                services().show_exception(error);
            }
        } else {
            prog.frmAlarmExpired.chkShow.set_checked(false);
            prog.frmAlarmExpired.txtN_Day.set_text("");
        }
        boolExpired = true;
    }

    prog.frmSplash.show();
    prog.frmSplash.Timer2.set_enabled(true);
}

void TfrmPass::btnExitClick()
{
    services().terminate();
}

void TfrmPass::FormClose(forms::CloseAction& action)
{
    // While b is false nobody is logged in, and a closed login window would leave the program
    // running with no way in. btnGoClick sets it after a login, and FormActivate sets it for the
    // time of the restore dialog.
    if (!b)
        services().terminate();
}

void TfrmPass::init_menos_visiblity(const std::string& user)
{
    TfrmMain& m = prog.frmMain;
    const auto stored = passwords::read_user(adoqTemp, user);
    // A user without a row gets a default StoredUser instead of an error.
    const passwords::StoredUser rights = stored.value_or(passwords::StoredUser {});

    struct Group {
        forms::MenuItem* group;
        std::vector<forms::MenuItem*> items;
    };
    const Group groups[] = {
        { &m.N5, { &m.N6, &m.N10, &m.N11, &m.N12, &m.N84, &m.N13, &m.N102, &m.N103, &m.N14, &m.N124 } },
        { &m.N1, { &m.N2, &m.N3, &m.N4, &m.N23, &m.N122, &m.N123, &m.N125, &m.N126 } },
        { &m.N24, { &m.N25, &m.N26, &m.N59, &m.N69, &m.N70, &m.N98, &m.N27, &m.N55, &m.N56, &m.N28, &m.N29,
                    &m.N30, &m.N32, &m.N33, &m.N34, &m.N50, &m.N106, &m.N83, &m.N36, &m.N37, &m.N57, &m.N100,
                    &m.N38, &m.N39, &m.N40, &m.N43, &m.N44, &m.N45, &m.N46, &m.N47, &m.N48, &m.N49, &m.N118 } },
        { &m.N7, { &m.N15, &m.N16, &m.N17, &m.N86, &m.N19, &m.N20, &m.N79, &m.N99 } },
    };
    // First pass: the characters of setting stand for the four groups in the order above. "1010"
    // shows N5 and N24, and hides N1 and N7 together with their listed items.
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        const bool on = granted(rights.setting, i);
        groups[i].group->set_visible(on);
        if (!on)
            for (forms::MenuItem* item : groups[i].items)
                item->set_visible(false);
    }

    using Items = std::vector<forms::MenuItem*>;
    // The place in these lists is the place in the rights string, so an entry must not be moved or
    // removed without changing the stored strings. Each list needs exactly 10 entries, as the loop
    // below indexes 0 to 9; an empty entry holds a place that no command uses.
    const Items doc[] = { { &m.N6 }, { &m.N10 }, { &m.N11 }, { &m.N12 }, { &m.N84 },
                          { &m.N13 }, { &m.N102 }, { &m.N14 }, { &m.N124 }, { &m.N127 } };
    const Items rep[] = {
        { &m.N25 },
        { &m.N26 },
        { &m.N59, &m.N69, &m.N70, &m.N98 },
        { &m.N27, &m.N55, &m.N56 },
        { &m.N28, &m.N29, &m.N30, &m.N32, &m.N33, &m.N34, &m.N50, &m.N106, &m.d3 },
        { &m.N83, &m.N36, &m.N37, &m.N57, &m.N100 },
        { &m.N38, &m.N39, &m.N40, &m.N43, &m.N44, &m.N45 },
        { &m.N46, &m.N47, &m.N48, &m.N49 },
        { &m.N118 },
        {},   // kept and edited, but no command follows it
    };
    const Items tools[] = { { &m.N15 }, { &m.N16 }, { &m.N17 }, { &m.N86 }, { &m.N19 },
                            { &m.N20 }, { &m.N79 }, { &m.N99 }, {}, { &m.N117 } };
    const std::pair<const std::string*, const Items*> lists[] = { { &rights.doc, doc }, { &rights.rep, rep },
                                                                   { &rights.tools, tools } };
    // Second pass, per command: with rep "0010000000" N59, N69, N70 and N98 are shown and the
    // other report items listed are hidden. It runs after the groups and sets the items it lists
    // again, whatever the first pass did; the group's own visibility stays.
    for (const auto& [string, items] : lists)
        for (std::size_t position = 0; position < 10; ++position)
            for (forms::MenuItem* item : items[position])
                item->set_visible(granted(*string, position));
}

void TfrmPass::save_log_file(const std::string& message, std::int64_t voucher_number)
{
    // Date and time come from this one reading of the clock, so a row written around midnight does
    // not mix two days.
    const auto now = services().now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);

    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("insert into \"transactions\" (\"sysid\", \"userid\", \"tdate\", \"ttime\", \"des\", \"s#\")");
    adoqTemp.sql().add("values (:sysid, :userid, :tdate, :ttime, :des, :sno)");
    // The workstation number goes to sysid and the typed login to userid, each cut to its width. A
    // userID of 1234 would be logged as "123".
    adoqTemp.param("sysid") = cut(std::to_string(userID), 3);
    adoqTemp.param("userid") = cut(txtID.text(), 8);
    adoqTemp.param("tdate") = MiladyToShamsi(date_value(now));
    // Written without leading zeros: five past nine becomes "9:5".
    adoqTemp.param("ttime") = std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min);
    adoqTemp.param("des") = cut(message, 150);
    adoqTemp.param("sno") = voucher_number;
    adoqTemp.exec_sql();
    adoqTemp.close();
}

void TfrmPass::release_instance_mark()
{
    // Gives back what FormCreate took, the caption and the lock, so that another copy can start
    // while this one is still ending.
    set_caption("");
    instance_lock.reset();
}

void TfrmPass::check_and_create_pwhash_field()
{
    db::Connection& accounting = prog.dmHoruf.ADOConnection;
    // Makes the step repeatable: FormActivate calls it at every activation, and a table that has
    // the column is left alone.
    if (accounting.column_exists("microsoft_sql", "pwhash"))
        return;
    // Silent: the column only gives the hashes a place; every old password still works.
    schema_steps::add_columns(accounting, { "microsoft_sql", { schema_steps::varchar("pwhash", 255) }, {}, {}, {} });
}
