/*
 * Replaces a user's password after checking the old one. Enter leads from box to box, each step
 * checking what it can, and in the last box it clicks btnGo. btnGoClick repeats the checks itself,
 * since the button can be pressed without going through the boxes in order, then stores the
 * password, writes a log entry and triggers the main window's N77. The Enter path and the button
 * path share the failure counter and the adoqTemp query.
 */
#include "session/ChangePass_Unit.h"

#include "session/Passwords.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"

#include <array>

namespace {

const char* const kChanged = "عمليات تغيير رمز عبور با موفقيت انجام شد. لطفا مجددا وارد سيستم شويد";
const char* const kCaption = "تغيير رمز عبور";
const char* const kBox = "عمليات تغيير رمز عبور : ";
const char* const kMask = "*";
const char* const kIdLabel = " نــــام كاربـــــــر : ";
const char* const kPassLabel = " رمز عبـور قبلي : ";
const char* const kNewLabel = " رمز عبــور جديد : ";
const char* const kReNewLabel = " تکرار رمز جديد : ";
const char* const kGo = " ورود ";
const char* const kExit = " خروج ";
const char* const kWrongUser = "شماره كاربري اشتباه است";
const char* const kWrongPass = "رمز عبور اشتباه است";
const char* const kNewMismatch = "رمز عبور جديد با تکرار آن مطابقت ندارد";
const char* const kNoUser = "نام كاربري را وارد كنيد";
const char* const kNoOld = "رمز عبور قبلي را وارد كنيد";
const char* const kNoNew = "رمز عبور جديد را وارد كنيد";
const char* const kLogChanged = "عوض کردن رمز";
const char* const kLockOut = "هشدار: مرکز امنيت ولموران عملياتي که در حال انجام آن هستيد را غير امن تشخيص داده و از آن ممانعت مي کند. براي توضيحاب بيشتر با کوئنفور تماس حاصل کنيد";

// Compared with >= after the increment, so the third wrong old password ends the program.
constexpr int kLockOutAt = 3;

// Does nothing when the control reports that it cannot take the focus, so the handlers need no
// test of their own.
void focus(forms::Control& control)
{
    if (control.can_focus())
        control.set_focus();
}

// Selects the old text first, so that typing replaces the rejected entry.
void focus_selected(forms::Edit& box)
{
    box.select_all();
    focus(box);
}

}  // namespace

TfrmChangePass::TfrmChangePass(Program& prog)
    : forms::Form(prog.services, "frmChangePass")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    // Two different methods despite the like names: layout sets captions, limits and bounds,
    // lay_out hands the controls to the arrangement.
    layout();
    lay_out();
    wire_events();
}

void TfrmChangePass::layout()
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 420, 260 });
    GroupBox1.set_caption(kBox);
    GroupBox1.set_bounds({ 10, 10, 400, 170 });
    // The three arrays run in parallel: the same index names a row's label, caption and box, so a
    // new row needs an entry in each.
    const std::array<forms::Label*, 4> labels = { &Label1, &Label2, &Label3, &Label4 };
    const std::array<const char*, 4> captions = { kIdLabel, kPassLabel, kNewLabel, kReNewLabel };
    const std::array<forms::Edit*, 4> boxes = { &txtID, &txtPass, &txtNewPass, &txtReNewPass };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Rows stand 34 apart, at 24, 58, 92 and 126; the last box ends at 150, inside the group's
        // height of 170.
        const int top = 24 + static_cast<int>(i) * 34;
        labels[i]->set_caption(captions[i]);
        labels[i]->set_bounds({ 240, top + 2, 150, 21 });
        boxes[i]->set_bounds({ 40, top, 190, 24 });
        boxes[i]->set_password_char(kMask);
        boxes[i]->set_bidi_mode(forms::BidiMode::LeftToRight);
    }
    // The user box is left out: the digit limit belongs to passwords only.
    for (forms::Edit* box : { &txtPass, &txtNewPass, &txtReNewPass })
        box->set_max_length(passwords::max_digits);
    btnGo.set_caption(kGo);
    btnGo.set_bounds({ 220, 195, 100, 30 });
    btnExit.set_caption(kExit);
    btnExit.set_bounds({ 100, 195, 100, 30 });
    btnExit.set_cancel(true);
}

void TfrmChangePass::wire_events()
{
    btnGo.on_click = [this] { btnGoClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    txtID.on_key_press = [this](forms::KeyPressEvent& e) { txtIDKeyPress(e); };
    txtPass.on_key_press = [this](forms::KeyPressEvent& e) { txtPassKeyPress(e); };
    txtNewPass.on_key_press = [this](forms::KeyPressEvent& e) { txtNewPassKeyPress(e); };
    txtReNewPass.on_key_press = [this](forms::KeyPressEvent& e) { txtReNewPassKeyPress(e); };
}

void TfrmChangePass::error(const char* text)
{
    services().message_box(text, "", ui::MessageKind::Error, ui::Buttons::Ok);
}

// Checks the two boxes as they stand now and leaves intFailures alone; each caller counts a
// failure itself.
bool TfrmChangePass::old_password_matches()
{
    // A password that is not a number fails here with the conversion error.
    return passwords::check_password(adoqTemp, txtID.text(), txtPass.text(), prog.frmPass.old_key());
}

bool TfrmChangePass::set_New_pass(const std::string& user, const std::string& new_password)
{
    const passwords::OldKey key = prog.frmPass.old_key();
    // Read before the write, because the role is worked out from the stored loginfo and
    // set_password has to be given it. Without it a moderator's role could not be carried over.
    const auto stored = passwords::read_user(adoqTemp, user);
    if (!stored)
        return false;
    passwords::set_password(adoqTemp, user, new_password, passwords::is_moderator(stored->loginfo, key), key);
    services().message_box(kChanged, "", ui::MessageKind::Information, ui::Buttons::Ok);
    return true;
}

void TfrmChangePass::txtIDKeyPress(forms::KeyPressEvent& e)
{
    // Other keys pass through to the box untouched; Enter in an empty box is left alone as well.
    if (e.ch != "\r" || txtID.text().empty())
        return;
    e.clear();
    if (passwords::user_exists(adoqTemp, txtID.text())) {
        focus(txtPass);
    } else {
        error(kWrongUser);
        focus_selected(txtID);
    }
}

void TfrmChangePass::txtPassKeyPress(forms::KeyPressEvent& e)
{
    // With either box empty no check is made, so an incomplete entry does not count as a failure.
    if (e.ch != "\r" || txtPass.text().empty() || txtID.text().empty())
        return;
    e.clear();
    if (old_password_matches()) {
        focus(txtNewPass);
        return;
    }
    error(kWrongPass);
    focus_selected(txtPass);
    // The counter is shared with btnGoClick: two failures here and one there reach the limit too.
    if (++intFailures >= kLockOutAt) {
        error(kLockOut);
        services().terminate();
    }
}

void TfrmChangePass::txtNewPassKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtNewPass.text().empty())
        return;
    e.clear();
    focus(txtReNewPass);
}

void TfrmChangePass::txtReNewPassKeyPress(forms::KeyPressEvent& e)
{
    // An empty repeat box is not let off here: it either differs from the new password, or both
    // are empty and btnGoClick reports the missing entry.
    if (e.ch != "\r")
        return;
    e.clear();
    if (txtNewPass.text() != txtReNewPass.text()) {
        error(kNewMismatch);
        focus_selected(txtNewPass);
        return;
    }
    btnGo.click();
}

// The cheap checks come first, and only the last one counts failures. A missing entry, a
// mismatched repeat or an unknown user therefore never uses up one of the three tries.
void TfrmChangePass::btnGoClick()
{
    // The order here is the order in which missing entries are reported. The repeat box needs no
    // entry: the new password is filled by then, so an empty repeat fails the comparison below.
    const std::pair<forms::Edit*, const char*> required[] = {
        { &txtID, kNoUser }, { &txtPass, kNoOld }, { &txtNewPass, kNoNew }
    };
    for (const auto& [box, text] : required) {
        if (box->text().empty()) {
            error(text);
            focus(*box);
            return;
        }
    }
    if (txtNewPass.text() != txtReNewPass.text()) {
        error(kNewMismatch);
        focus(txtNewPass);
        return;
    }
    // Tested apart from the password, so that an unknown user gets a message of its own and the
    // focus returns to the user box.
    if (!passwords::user_exists(adoqTemp, txtID.text())) {
        error(kWrongUser);
        focus(txtID);
        return;
    }
    if (!old_password_matches()) {
        error(kWrongPass);
        focus_selected(txtPass);
        if (++intFailures >= kLockOutAt)
            services().terminate();
        return;
    }
    set_New_pass(txtID.text(), txtNewPass.text());
    // Logged before N77 is clicked, because that click ends the session.
    prog.frmPass.save_log_file(kLogChanged, 0);
    prog.frmMain.N77.click();
}

void TfrmChangePass::btnExitClick()
{
    close();
}

void TfrmChangePass::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(
        A::fields({ { Label1, txtID }, { Label2, txtPass }, { Label3, txtNewPass }, { Label4, txtReNewPass } }));
    set_arrangement(A::column({ GroupBox1, A::stretch(), A::buttons({ btnGo, btnExit }) }));
}
