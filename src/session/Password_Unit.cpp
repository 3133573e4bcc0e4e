/*
 * Maintains the users of the system on three pages: one to add or edit a login with its role and
 * rights, one to delete a user, one for the list of user names. The controls hold the working
 * state: Enter in txtID loads a stored user into them, and btnSaveClick() checks them and hands
 * over to save_user() or Update_user(), which turn the ticks into strings of 1 and 0. adoqTemp is
 * one scratch query shared by the database methods, so its result must be finished with before the
 * next of them runs. adoqView feeds the grid and is reopened after a name changes.
 */
#include "session/Password_Unit.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "session/Passwords.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "session/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The order is that of the characters in the stored setting: chkSanad, chkBI, chkRep, chkFeatures.
const std::array<const char*, 4> kSwitchCaptions = { " عمليـــــــــــــات روي اسناد ", " عمليات روي تعاريف اوليه ", " مشاهـــــــــــــــده گزارشات ", " منوي امكــــــــــــــــــــــانات " };
// An item's place in this list, and in the two below, is its place in the stored rights string.
// Inserting or reordering items would shift the rights of users already saved; an item added at
// the end reads as not granted for them.
const std::array<const char*, 10> kDocItems = { " صدور سند", " مشاهده وضعيت اسناد", " حذف سند", " جابجايي سند", " کپي گيري از سند", " قطعي کردن اسناد", " مرتب سازي اسناد", " فيلترينگ", "انتقال از کدی به کد جدید", "ادغام اسناد" };
const std::array<const char*, 10> kRepItems = { " سند حسابداري", " خلاصه اسناد صادره", " اسناد دريافتني / پرداختني", " گردش حساب", " تراز", " تراز 8 ستوني", " دفاتر", " عناوين حساب", "مغایرت بانکی", "مرور حساب ها" };
const std::array<const char*, 10> kToolsItems = { " تغيير سال مالي", " صدور سند افتتاحيه", " صدور سند اختتاميه", " جستجو", " تهيه نسخه پشتيبان از اطلاعات", " بازيابي اطلاعات از نسخه پشتيبان", " دفترچه تلفن", " هشدار دهنده چک هاي سررسيد شده", " تغيير پوسته برنامه", "ثبت صورتحساب های بانکی" };
const char* const kHelpTopic = "48";   // of the help file
const char* const kLogHead = "کاربري با شناسه ";
const char* const kLogAdded = "اضافه شد";
const char* const kLogEdited = "ويرايش شد";
const char* const kLogDeleted = "حذف شد";
const char* const kCaption = "مديريت كاربر هاي سيستم";
const char* const kPage1 = "افزودن / ويرايش  كاربر جديد";
const char* const kIdLabel = " نـــام كاربـــــــــر ";
const char* const kPassLabel = " رمــــــــــز عبور ";
const char* const kRePassLabel = " تكرار رمز عبور ";
const char* const kMask = "*";
const char* const kUserRole = " كاربر عادي ";
const char* const kModeratorRole = " مـــــــــــد ير ";
const char* const kRoleBox = " تعيين سطح امنيتي : ";
const char* const kRightsBox = " تعيين سطح دسترسي : ";
const char* const kAll = " انتخاب همـــــــــــــــه موارد ";
const char* const kNone = " هيچكـــــــــــــــــــــــــــــــــدام ";
const char* const kSave = " ثبت كاربر    (F10)";
const char* const kPage2 = "حذف كابر از سيستم";
const char* const kDelete = " حذف كاربر   (F7)";
const char* const kPage3 = "مشاهده كاربران";
const char* const kvIdLabel = " شناسه كاربري : ";
const char* const kvNameLabel = " نام و نام خانوادگي كاربر : ";
const char* const kIdTitle = "شناسه كاربري";
const char* const kNameTitle = "     نام و نام خانوادگي كاربر";
const char* const kDeleteItem = "حذف";
const char* const kNoUser = "لطفا نام كاربري را وارد كنيد";
const char* const kNoPass = "لطفاً رمز عبور را وارد كنيد";
const char* const kPassMismatch = "رمز عبور اصلي با رمز تكرار شده مطابقت ندارد";
const char* const kNoRole = "سطح امنيتي كاربر تعيين نشده است";
const char* const kNoRights = "سطح دسترسي كاربر تعيين نشده است";
const char* const kSaved = "اطلاعات كاربر با موفقيت ثبت شد";
const char* const kSaveFailed = "بعلت بروز خطا عمليات ثبت انجام نشد";
const char* const kConfirmDelete = "آيا واقعاً قصد حذف اين كاربر را داريد";
const char* const kDeleted = "عمليات حذف كاربر با موفقيت انجام گرفت";
const char* const kDeleteFailed = "بعلت بروز خطا عمليات حذف انجام نشد";
const char* const kWrongUser = "شماره كاربري اشتباه است";
// No message of the system fits: the last moderator may neither go nor lose the role.
const char* const kLastModerator = "سيستم بايد دست کم يک مدير داشته باشد";

// Used twice: as the maximum length of the password boxes and in their key handler.
constexpr int kPasswordLength = passwords::max_digits;
// The width of logid, and of sysuser.
constexpr int kUserLength = 10;
constexpr int kNameLength = 150;   // sysname

bool is_digit(const std::string& ch)
{
    // A character of more than one byte, such as a Persian digit in UTF-8, fails the size test and
    // is refused.
    return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
}

// User numbers are whole numbers stored as text; anything else never reaches a row.
void check_user_number(const std::string& user)
{
    // Thrown as a DbError so that btnSaveClick() reports it in the same way as a failed statement.
    if (!text::all_digits(user))
        throw db::DbError(db::ErrorKind::Conversion, 0, "'" + user + "' is not a valid user number");
}

bool granted(const std::string& rights, std::size_t position)
{
    // A position past the end counts as not granted, so a short or empty string is accepted: "101"
    // grants position 2 but not 3.
    return position < rights.size() && rights[position] == '1';
}

void focus(forms::Control& control)
{
    if (control.can_focus())
        control.set_focus();
}

void focus_selected(forms::Edit& box)
{
    // With the old text selected, the next key typed replaces it.
    box.select_all();
    focus(box);
}

void prepare(db::Query& query)
{
    // The shared query keeps the text of its last statement, and sql().add() appends; without the
    // clear, two statements would run together.
    query.close();
    query.sql().clear();
}

}  // namespace

TfrmPassword::TfrmPassword(Program& prog)
    : forms::Form(prog.services, "frmPassword")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , adoqView(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    // Handlers are wired last, so nothing set while the controls are being laid out can run one.
    layout();
    lay_out();
    wire_events();
}

void TfrmPassword::layout()
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 640, 560 });
    // Lets FormKeyDown() see F10, F7, Escape and F1 while a box on a page has the focus.
    set_key_preview(true);
    PageControl1.set_bounds({ 8, 8, 616, 510 });
    TabSheet1.set_caption(kPage1);
    TabSheet2.set_caption(kPage2);
    TabSheet3.set_caption(kPage3);

    Label1.set_caption(kIdLabel);
    Label2.set_caption(kPassLabel);
    Label3.set_caption(kRePassLabel);
    const std::array<forms::Edit*, 3> boxes = { &txtID, &txtPass, &txtRePass };
    const std::array<forms::Label*, 3> labels = { &Label1, &Label2, &Label3 };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Tops of 16, 48 and 80 for the three rows.
        const int top = 16 + static_cast<int>(i) * 32;
        labels[i]->set_bounds({ 440, top + 2, 150, 21 });
        boxes[i]->set_bounds({ 250, top, 180, 24 });
        boxes[i]->set_bidi_mode(forms::BidiMode::LeftToRight);
    }
    txtID.set_max_length(kUserLength);
    for (forms::Edit* box : { &txtPass, &txtRePass }) {
        box->set_password_char(kMask);
        box->set_max_length(kPasswordLength);
    }

    GroupBox1.set_caption(kRoleBox);
    GroupBox1.set_bounds({ 20, 116, 570, 56 });
    rbtnUser.set_caption(kUserRole);
    rbtnUser.set_bounds({ 300, 22, 150, 22 });
    rbtnModerator.set_caption(kModeratorRole);
    rbtnModerator.set_bounds({ 100, 22, 150, 22 });

    GroupBox2.set_caption(kRightsBox);
    GroupBox2.set_bounds({ 20, 180, 570, 250 });
    const std::array<forms::CheckBox*, 4> switches = { &chkSanad, &chkBI, &chkRep, &chkFeatures };
    for (std::size_t i = 0; i < switches.size(); ++i) {
        switches[i]->set_caption(kSwitchCaptions[i]);
        // The switches run from right to left: 420, 285, 150, 15.
        switches[i]->set_bounds({ 420 - static_cast<int>(i) * 135, 20, 135, 22 });
    }
    // Lists and item arrays are paired by index, so both must keep the same order.
    const std::array<forms::CheckListBox*, 3> lists = { &chlAsnad, &chlReports, &chlTools };
    const std::array<const std::array<const char*, 10>*, 3> items = { &kDocItems, &kRepItems, &kToolsItems };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i]->items().assign({ items[i]->begin(), items[i]->end() });
        lists[i]->set_bounds({ 380 - static_cast<int>(i) * 185, 50, 180, 190 });
        // A list starts disabled and opens when its switch is ticked, in switch_click().
        lists[i]->set_enabled(false);
    }
    btnAll.set_caption(kAll);
    btnAll.set_bounds({ 400, 440, 190, 30 });
    btnNone.set_caption(kNone);
    btnNone.set_bounds({ 200, 440, 190, 30 });
    btnSave.set_caption(kSave);
    btnSave.set_bounds({ 20, 440, 170, 30 });

    txtdID.set_bounds({ 250, 40, 180, 24 });
    txtdID.set_bidi_mode(forms::BidiMode::LeftToRight);
    txtdID.set_max_length(kUserLength);
    btnDel.set_caption(kDelete);
    btnDel.set_bounds({ 250, 80, 180, 30 });

    Label4.set_caption(kvIdLabel);
    Label4.set_bounds({ 420, 18, 170, 21 });
    txtvID.set_bounds({ 250, 16, 160, 24 });
    txtvID.set_max_length(kUserLength);
    Label5.set_caption(kvNameLabel);
    Label5.set_bounds({ 420, 50, 170, 21 });
    txtvName.set_bounds({ 20, 48, 390, 24 });
    txtvName.set_max_length(kNameLength);
    DBGrid1.set_bounds({ 20, 86, 570, 380 });
    DBGrid1.set_data_source(&adoqView);
    // A name edited in the grid stops at its column as it is typed.
    DBGrid1.add_column("sysuser", kIdTitle, 120).set_max_length(kUserLength);
    DBGrid1.add_column("sysname", kNameTitle, 420).set_max_length(kNameLength);
    DBGrid1.set_popup_menu(&PopupMenu1);
    N1.set_caption(kDeleteItem);
    N1.set_shortcut("Ctrl+Delete");
}

void TfrmPassword::wire_events()
{
    on_show = [this] { FormShow(); };
    on_key_down = [this](forms::KeyEvent& e) { FormKeyDown(e); };
    TabSheet1.on_show = [this] { focus_selected(txtID); };
    TabSheet3.on_show = [this] { focus(txtvID); };

    txtID.on_key_press = [this](forms::KeyPressEvent& e) { txtIDKeyPress(e); };
    txtID.on_exit = [this] { txtIDExit(); };
    // The handlers outlive this lambda. box and next refer to controls of the form, not to locals,
    // so capturing them by reference holds for as long as the form does.
    const auto password_box = [](forms::Edit& box, forms::Control& next) {
        box.on_key_press = [&box, &next](forms::KeyPressEvent& e) {
            if (e.ch == "\r") {
                e.clear();
                // Enter in an empty password box is swallowed and the focus stays.
                if (!box.text().empty())
                    next.set_focus();
                return;
            }
            // Backspace is let through before the digit test, which would otherwise refuse it.
            if (e.ch == "\b")
                return;
            // The length is tested here as well as by the box, so a digit beyond kPasswordLength
            // is dropped.
            if (!is_digit(e.ch) || box.text().size() >= kPasswordLength)
                e.clear();
        };
    };
    password_box(txtPass, txtRePass);
    password_box(txtRePass, rbtnUser);

    // Enter walks the role and the switches; any key on the last switch goes on to btnAll.
    const auto enter_to = [](forms::Control& from, forms::Control& next) {
        from.on_key_press = [&next](forms::KeyPressEvent& e) {
            if (e.ch != "\r")
                return;
            e.clear();
            next.set_focus();
        };
    };
    enter_to(rbtnUser, chkSanad);
    enter_to(rbtnModerator, chkSanad);
    enter_to(chkSanad, chkBI);
    enter_to(chkBI, chkRep);
    enter_to(chkRep, chkFeatures);
    chkFeatures.on_key_press = [this](forms::KeyPressEvent&) { btnAll.set_focus(); };

    chkSanad.on_click = [this] { switch_click(chkSanad, &chlAsnad); };
    // chkBI governs no list, hence the null.
    chkBI.on_click = [this] { switch_click(chkBI, nullptr); };
    chkRep.on_click = [this] { switch_click(chkRep, &chlReports); };
    chkFeatures.on_click = [this] { switch_click(chkFeatures, &chlTools); };

    btnAll.on_click = [this] { btnAllClick(); };
    btnNone.on_click = [this] { btnNoneClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    txtdID.on_key_press = [this](forms::KeyPressEvent& e) { txtdIDKeyPress(e); };
    txtvID.on_key_press = [this](forms::KeyPressEvent& e) { txtvIDKeyPress(e); };
    txtvName.on_key_press = [this](forms::KeyPressEvent& e) { txtvNameKeyPress(e); };
    N1.on_click = [this] { N1Click(); };
}

std::string TfrmPassword::Encode_pass(const std::string& password, bool moderator)
{
    // The role travels with the password as a character, 1 for a moderator and 0 for an ordinary
    // user; Update_user() uses the same two.
    return passwords::Encode_pass(password, moderator ? '1' : '0', prog.frmPass.old_key());
}

bool TfrmPassword::if_user_is_moderator(const std::string& loginfo)
{
    // The role is not a column of its own; it has to be read out of loginfo with the old key.
    return passwords::is_moderator(loginfo, prog.frmPass.old_key());
}

bool TfrmPassword::if_user_exist(const std::string& user)
{
    // Runs on the shared adoqTemp, so it must not be called while rows of that query are still
    // being read.
    return passwords::user_exists(adoqTemp, user);
}

void TfrmPassword::init_user(const std::string& user)
{
    const auto stored = passwords::read_user(adoqTemp, user);
    // The stored password is not shown. The boxes are emptied even when no user is found, and for
    // an existing user empty boxes mean that the password stays as it is.
    txtPass.clear();
    txtRePass.clear();
    if (!stored)
        return;
    if (if_user_is_moderator(stored->loginfo))
        rbtnModerator.set_checked(true);
    else
        rbtnUser.set_checked(true);
}

void TfrmPassword::init_checkListBoxes_by_UID(const std::string& user)
{
    const auto stored = passwords::read_user(adoqTemp, user);
    if (!stored)
        return;
    const std::array<forms::CheckBox*, 4> switches = { &chkSanad, &chkBI, &chkRep, &chkFeatures };
    // Setting "1010" ticks chkSanad and chkRep. The switches come before the lists because
    // switch_click() unticks the list of a switch that is off; in the other order it could wipe
    // ticks just loaded.
    for (std::size_t i = 0; i < switches.size(); ++i)
        switches[i]->set_checked(granted(stored->setting, i));
    const std::pair<forms::CheckListBox*, const std::string*> lists[] = {
        { &chlAsnad, &stored->doc }, { &chlReports, &stored->rep }, { &chlTools, &stored->tools }
    };
    // Items beyond the end of the stored string are unticked by granted(), so ticks of the user
    // shown before do not remain.
    for (const auto& [list, rights] : lists)
        for (int i = 0; i < list->items().count(); ++i)
            list->set_checked(i, granted(*rights, static_cast<std::size_t>(i)));
}

std::string TfrmPassword::ret_setting_axes()
{
    // One character for each switch, in the order init_checkListBoxes_by_UID() reads them back.
    // With only chkSanad and chkRep ticked the result is "1010".
    std::string out;
    for (const forms::CheckBox* box : { &chkSanad, &chkBI, &chkRep, &chkFeatures })
        out += box->checked() ? '1' : '0';
    return out;
}

std::string TfrmPassword::rights_of(const forms::CheckListBox& list) const
{
    // As long as the list has items: with ten items and the first and third ticked, "1010000000".
    std::string out;
    for (int i = 0; i < list.items().count(); ++i)
        out += list.checked(i) ? '1' : '0';
    return out;
}

// These three fill the columns doc, rep and tools, in that order.
std::string TfrmPassword::check_asnad_selecteds() { return rights_of(chlAsnad); }
std::string TfrmPassword::check_Reports_selecteds() { return rights_of(chlReports); }
std::string TfrmPassword::check_Tools_selecteds() { return rights_of(chlTools); }

void TfrmPassword::save_user(const std::string& user, const std::string& password)
{
    // The number check and the hash come before the transaction, so a failure in either leaves the
    // database untouched.
    check_user_number(user);
    const bool moderator = rbtnModerator.checked();
    const std::string stored_hash = passwords::hash(password);
    db::Transaction transaction(prog.dmHoruf.ADOConnection);
    prepare(adoqTemp);
    adoqTemp.sql().add("insert into \"microsoft_sql\" (\"logid\", \"loginfo\", \"setting\", \"doc\", \"rep\", \"tools\", \"pwhash\")");
    adoqTemp.sql().add("values (:logid, :loginfo, :setting, :doc, :rep, :tools, :pwhash)");
    adoqTemp.param("logid") = user;
    // loginfo carries just the role for a new user; the password is stored as its hash in pwhash.
    adoqTemp.param("loginfo") = passwords::role_marker(moderator, prog.frmPass.old_key());
    adoqTemp.param("setting") = ret_setting_axes();
    adoqTemp.param("doc") = check_asnad_selecteds();
    adoqTemp.param("rep") = check_Reports_selecteds();
    adoqTemp.param("tools") = check_Tools_selecteds();
    adoqTemp.param("pwhash") = stored_hash;
    adoqTemp.exec_sql();
    adoqTemp.close();
    // Logged before the commit: if the log entry throws, the commit is not reached and the new
    // user is not kept without its entry.
    prog.frmPass.save_log_file(std::string(kLogHead) + user + kLogAdded, 0);
    transaction.commit();
}

void TfrmPassword::Update_user(const std::string& user, const std::string& password)
{
    check_user_number(user);
    const bool moderator = rbtnModerator.checked();
    const passwords::OldKey key = prog.frmPass.old_key();
    // Read before the transaction, and copied into stored, because the update below reuses
    // adoqTemp.
    const auto stored = passwords::read_user(adoqTemp, user);
    // btnSaveClick() has already found the user, so this covers a row that vanished in between.
    if (!stored)
        throw db::DbError(db::ErrorKind::Other, 0, "no user " + user);

    // The starting values suit a user who has a hash and typed no password: new role, same hash. A
    // typed password replaces the hash; with neither, the old form is encoded again below.
    std::string loginfo = passwords::role_marker(moderator, key);
    std::string stored_hash = stored->pwhash;
    if (!password.empty())
        stored_hash = passwords::hash(password);
    else if (stored->pwhash.empty())
        // A password still in the old form keeps that form with the new role; the next
        // login replaces it.
        loginfo = passwords::Encode_pass(passwords::Decode_pass(stored->loginfo, key), moderator ? '1' : '0', key);

    db::Transaction transaction(prog.dmHoruf.ADOConnection);
    prepare(adoqTemp);
    adoqTemp.sql().add("update \"microsoft_sql\" set \"loginfo\" = :loginfo, \"pwhash\" = :pwhash, \"setting\" = :setting,");
    adoqTemp.sql().add("\"doc\" = :doc, \"rep\" = :rep, \"tools\" = :tools where \"logid\" = :logid");
    adoqTemp.param("loginfo") = loginfo;
    // No hash is written as null, not as an empty string, which marks a user still on the old
    // form.
    adoqTemp.param("pwhash") = stored_hash.empty() ? db::Value {} : db::Value { stored_hash };
    adoqTemp.param("setting") = ret_setting_axes();
    adoqTemp.param("doc") = check_asnad_selecteds();
    adoqTemp.param("rep") = check_Reports_selecteds();
    adoqTemp.param("tools") = check_Tools_selecteds();
    // The user number only selects the row; an update does not change it.
    adoqTemp.param("logid") = user;
    adoqTemp.exec_sql();
    adoqTemp.close();
    prog.frmPass.save_log_file(std::string(kLogHead) + user + kLogEdited, 0);
    transaction.commit();
}

void TfrmPassword::delete_User(const std::string& user)
{
    // Opens no transaction of its own; btnDelClick() wraps this, the removal of the name and the
    // log entry in one.
    prepare(adoqTemp);
    adoqTemp.sql().add("delete from \"microsoft_sql\" where \"logid\" = :logid");
    adoqTemp.param("logid") = user;
    adoqTemp.exec_sql();
    adoqTemp.close();
}

bool TfrmPassword::if_userName_exist(const std::string& user)
{
    // Names live in a table apart from the logins, so a user can have a login and no name, or a
    // name and no login. This looks at the names, if_user_exist() at the logins.
    prepare(adoqTemp);
    adoqTemp.sql().add("select * from \"sysusr\" where \"sysuser\" = :sysuser");
    adoqTemp.param("sysuser") = user;
    adoqTemp.open();
    const bool found = !adoqTemp.is_empty();
    adoqTemp.close();
    return found;
}

void TfrmPassword::save_userName(const std::string& user, const std::string& name)
{
    prepare(adoqTemp);
    adoqTemp.sql().add("insert into \"sysusr\" (\"sysuser\", \"sysname\") values (:sysuser, :sysname)");
    adoqTemp.param("sysuser") = user;
    adoqTemp.param("sysname") = name;
    adoqTemp.exec_sql();
    adoqTemp.close();
}

void TfrmPassword::Update_userName(const std::string& user, const std::string& name)
{
    // Matches by number and touches nothing if there is no such row, which is why the caller asks
    // if_userName_exist() first.
    prepare(adoqTemp);
    adoqTemp.sql().add("update \"sysusr\" set \"sysname\" = :sysname where \"sysuser\" = :sysuser");
    adoqTemp.param("sysname") = name;
    adoqTemp.param("sysuser") = user;
    adoqTemp.exec_sql();
    adoqTemp.close();
}

void TfrmPassword::delete_from_sysuser(const std::string& user)
{
    // Removes the name alone. Where no name was entered the statement matches no row, so deleting
    // such a user still goes through.
    prepare(adoqTemp);
    adoqTemp.sql().add("delete from \"sysusr\" where \"sysuser\" = :sysuser");
    adoqTemp.param("sysuser") = user;
    adoqTemp.exec_sql();
    adoqTemp.close();
}

void TfrmPassword::init_adoqView()
{
    // Changes are written through adoqTemp, so the grid's own query has to be run again to show
    // them.
    prepare(adoqView);
    adoqView.sql().add("select \"sysuser\", \"sysname\" from \"sysusr\" order by \"sysuser\"");
    adoqView.open();
}

void TfrmPassword::clear_user_boxes()
{
    // txtID is left alone, because two of the callers run just after a number was typed there.
    // Neither role stays chosen, so btnSaveClick() will ask for one.
    txtPass.clear();
    txtRePass.clear();
    txtdID.clear();
    rbtnUser.set_checked(false);
    rbtnModerator.set_checked(false);
    for (forms::CheckBox* box : { &chkSanad, &chkBI, &chkRep, &chkFeatures })
        box->set_checked(false);
}

void TfrmPassword::untick_lists()
{
    // Kept apart from clear_user_boxes(), which resets the switches but does not touch the lists
    // itself.
    for (forms::CheckListBox* list : { &chlAsnad, &chlReports, &chlTools })
        for (int i = 0; i < list->items().count(); ++i)
            list->set_checked(i, false);
}

void TfrmPassword::switch_click(forms::CheckBox& box, forms::CheckListBox* list)
{
    // Goes over the three pairs whichever switch was clicked, so a list whose switch is off ends
    // up disabled.
    const std::pair<forms::CheckBox*, forms::CheckListBox*> pairs[] = {
        { &chkSanad, &chlAsnad }, { &chkRep, &chlReports }, { &chkFeatures, &chlTools }
    };
    for (const auto& [each, its_list] : pairs)
        if (!each->checked())
            its_list->set_enabled(false);
    if (!list)
        return;
    // Unticking a switch also drops the ticks in its list; ticking it again opens the list empty,
    // not as it was.
    list->set_enabled(box.checked());
    if (!box.checked())
        for (int i = 0; i < list->items().count(); ++i)
            list->set_checked(i, false);
}

void TfrmPassword::FormShow()
{
    // The page is chosen before the focus is set, since txtID lies on it. Entries of an earlier
    // opening are cleared as the form may be shown again.
    PageControl1.set_active_page(&TabSheet1);
    txtID.clear();
    clear_user_boxes();
    untick_lists();
    focus(txtID);
    init_adoqView();
}

void TfrmPassword::FormKeyDown(forms::KeyEvent& e)
{
    // Modified keys are left alone, so Ctrl+F10 does not save.
    if (!e.shift.none())
        return;
    switch (e.key) {
    case forms::Key::F10:
        e.clear();
        // F10 and F7 work from any page, and for that reason btnSaveClick() and btnDelClick() look
        // at the active page before moving the focus.
        btnSave.click();
        break;
    case forms::Key::F7:
        e.clear();
        btnDel.click();
        break;
    case forms::Key::Escape:
        e.clear();
        close();
        break;
    case forms::Key::F1:
        e.clear();
        prog.frmMain.open_help(kHelpTopic);
        break;
    default:
        break;
    }
}

void TfrmPassword::btnAllClick()
{
    for (forms::CheckBox* box : { &chkSanad, &chkBI, &chkRep, &chkFeatures })
        box->set_checked(true);
}

void TfrmPassword::btnNoneClick()
{
    // Leaves ret_setting_axes() at "0000", which btnSaveClick() refuses until a switch is ticked
    // again.
    for (forms::CheckBox* box : { &chkSanad, &chkBI, &chkRep, &chkFeatures })
        box->set_checked(false);
}

void TfrmPassword::txtIDKeyPress(forms::KeyPressEvent& e)
{
    // Runs first for every key; Enter has to pass it to reach the lookup below.
    forms::refuse_non_digit(e);
    if (e.ch != "\r")
        return;
    e.clear();
    const std::string user = txtID.text();
    if (user.empty())
        return;
    if (if_user_exist(user)) {
        init_user(user);
        init_checkListBoxes_by_UID(user);
    } else {
        // A new number starts from blank, so role and rights of the user loaded before are not
        // carried over to it.
        clear_user_boxes();
        untick_lists();
    }
    // Moving on makes txtID lose the focus, so txtIDExit() runs as well and looks the user up a
    // second time.
    focus_selected(txtPass);
}

void TfrmPassword::txtIDExit()
{
    // Also covers leaving the box by mouse or Tab. An empty number changes nothing on the page.
    const std::string user = txtID.text();
    if (user.empty())
        return;
    if (if_user_exist(user))
        init_user(user);
    else
        clear_user_boxes();
}

bool TfrmPassword::takes_last_moderator(const std::string& user)
{
    const auto stored = passwords::read_user(adoqTemp, user);
    // The moderators are counted only if this user is one. With a single moderator the answer is
    // true for that user; with two it is false for both, and for an unknown user it is false.
    return stored && if_user_is_moderator(stored->loginfo)
        && passwords::moderator_count(adoqTemp, prog.frmPass.old_key()) <= 1;
}

void TfrmPassword::btnSaveClick()
{
    const auto warn = [this](const char* text) {
        services().message_box(text, "", ui::MessageKind::Warning, ui::Buttons::Ok);
    };
    // The command can come from F10 on another page; the message is shown there too, but the focus
    // moves only if the first page is in front.
    const bool on_page = PageControl1.active_page() == &TabSheet1;
    const std::string user = txtID.text();
    if (user.empty()) {
        warn(kNoUser);
        if (on_page)
            focus_selected(txtID);
        return;
    }
    const bool exists = if_user_exist(user);
    // Only a new user must have a password; for an existing one an empty box keeps the present
    // password.
    if (!exists && txtPass.text().empty()) {
        warn(kNoPass);
        if (on_page)
            focus_selected(txtPass);
        return;
    }
    // Two empty boxes are equal and pass, which an existing user relies on. Filling just one of
    // them is refused.
    if (txtPass.text() != txtRePass.text()) {
        warn(kPassMismatch);
        if (on_page)
            focus_selected(txtPass);
        return;
    }
    if (!rbtnUser.checked() && !rbtnModerator.checked()) {
        warn(kNoRole);
        if (on_page)
            focus(rbtnUser);
        return;
    }
    // At least one switch must be ticked; what is ticked inside the lists does not count here.
    if (ret_setting_axes() == "0000") {
        warn(kNoRights);
        if (on_page)
            focus(chkSanad);
        return;
    }
    // Matters only when the role is being taken away: the sole moderator can still be saved as a
    // moderator, with other rights or a new password.
    if (exists && rbtnUser.checked() && takes_last_moderator(user)) {
        warn(kLastModerator);
        return;
    }
    // Both methods run their own transaction and throw before the commit on failure. After the
    // message the window stays open with the entries in place for another try.
    try {
        if (exists)
            Update_user(user, txtPass.text());
        else
            save_user(user, txtPass.text());
    } catch (const db::DbError&) {
        services().message_box(kSaveFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    services().message_box(kSaved, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmPassword::btnDelClick()
{
    const std::string user = txtdID.text();
    if (user.empty()) {
        services().message_box(kNoUser, "", ui::MessageKind::Warning, ui::Buttons::Ok);
        if (PageControl1.active_page() == &TabSheet2)
            focus_selected(txtdID);
    } else if (!if_user_exist(user)) {
        // The checks run before the confirmation, so the question is put only for a user who can
        // be deleted.
        services().message_box(kWrongUser, "", ui::MessageKind::Error, ui::Buttons::Ok);
    } else if (takes_last_moderator(user)) {
        services().message_box(kLastModerator, "", ui::MessageKind::Warning, ui::Buttons::Ok);
    } else if (services().message_box(kConfirmDelete, "", ui::MessageKind::Confirmation, ui::Buttons::YesNo)
               == ui::ModalResult::Yes) {
        try {
            // Login, name and log entry share one commit; a DbError from any of the three skips it
            // and leads to the failure message.
            db::Transaction transaction(prog.dmHoruf.ADOConnection);
            delete_User(user);
            delete_from_sysuser(user);
            prog.frmPass.save_log_file(std::string(kLogHead) + user + kLogDeleted, 0);
            transaction.commit();
            services().message_box(kDeleted, "", ui::MessageKind::Information, ui::Buttons::Ok);
        } catch (const db::DbError&) {
            services().message_box(kDeleteFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        }
    }
    // However the command ends, the window goes.
    close();
}

void TfrmPassword::txtdIDKeyPress(forms::KeyPressEvent& e)
{
    forms::refuse_non_digit(e);
    if (e.ch != "\r")
        return;
    e.clear();
    // Goes through the button, so Enter meets the same checks and the same question as a click.
    if (!txtdID.text().empty())
        btnDel.click();
}

void TfrmPassword::txtvIDKeyPress(forms::KeyPressEvent& e)
{
    forms::refuse_non_digit(e);
    if (e.ch != "\r")
        return;
    e.clear();
    // Nothing is looked up yet; the work is done when Enter is pressed in txtvName.
    if (!txtvID.text().empty())
        focus(txtvName);
}

void TfrmPassword::txtvNameKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r")
        return;
    e.clear();
    const std::string user = txtvID.text();
    // A name without a number cannot be stored, so the focus goes back to the number and the typed
    // name is kept.
    if (user.empty()) {
        focus(txtvID);
        return;
    }
    // An empty name is not written, so this box cannot blank a stored name.
    if (txtvName.text().empty())
        return;
    check_user_number(user);
    // Asking first keeps one row for a number: a known number gets the new name, an unknown one a
    // new row.
    if (if_userName_exist(user))
        Update_userName(user, txtvName.text());
    else
        save_userName(user, txtvName.text());
    // The list is reloaded and the boxes emptied, ready for the next user to be entered.
    init_adoqView();
    txtvID.clear();
    txtvName.clear();
    focus(txtvID);
}

void TfrmPassword::N1Click()
{
    // With no row in the grid there is no current number to read.
    if (!adoqView.active() || adoqView.is_empty())
        return;
    // Only the name is removed; the login and its rights stay. Deleting the user as a whole is the
    // work of btnDelClick().
    delete_from_sysuser(adoqView.field("sysuser").as_string());
    init_adoqView();
}

// One page per task: a user's boxes, role and rights; the delete box; the list of users
// under its search boxes.
void TfrmPassword::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::row({ rbtnUser, rbtnModerator, A::stretch() }));
    // The lists stand in the order of their switches; chkBI has none, so there are four switches
    // above three lists.
    GroupBox2.set_arrangement(A::column({
        A::row({ chkSanad, chkBI, chkRep, chkFeatures, A::stretch() }),
        A::row({ A::fill(chlAsnad), A::fill(chlReports), A::fill(chlTools) }),
    }));
    TabSheet1.set_arrangement(A::column({
        A::fields({ { Label1, txtID }, { Label2, txtPass }, { Label3, txtRePass } }),
        GroupBox1,
        A::fill(GroupBox2),
        A::buttons({ btnAll, btnNone, btnSave }),
    }));
    TabSheet2.set_arrangement(A::column({ A::row({ txtdID, btnDel, A::stretch() }), A::stretch() }));
    TabSheet3.set_arrangement(A::column({
        A::fields({ { Label4, txtvID }, { Label5, txtvName } }),
        A::fill(DBGrid1),
    }));
    set_arrangement(A::column({ A::fill(PageControl1) }));
}
