/*
 * Shows the splash, fades it out and hands control to the main window. Timer2 ends the still phase
 * and starts Timer1, whose ticks lower the opacity until it reaches 0 and open_main_window runs.
 * Meanwhile the typed keys gather in strTyped, and a match of the whole text with a skip word
 * takes the shorter way to the same call.
 */
#include "session/Splash_Unit.h"

#include "program/Program.h"
#include "session/main_Unit.h"

#include <array>
#include <map>

namespace {

const std::array<const char*, 5> kSkipWords = {
    "ولموران", "velmoran", "کوئنفور",
    "quenfor", "vusk",
};

// The Persian keyboard layout: the letter on the key of each Latin letter.
std::string persian_keys(const std::string& latin)
{
    // Holds only a to z, and at() throws std::out_of_range for other characters, so is_skip_word
    // tests a word before passing it here. "ab" gives U+0634 U+0628.
    static const std::map<char, const char*> keys = {
        { 'q', "\u0636" }, { 'w', "\u0635" }, { 'e', "\u062B" }, { 'r', "\u0642" }, { 't', "\u0641" },
        { 'y', "\u063A" }, { 'u', "\u0639" }, { 'i', "\u0647" }, { 'o', "\u062E" }, { 'p', "\u062D" },
        { 'a', "\u0634" }, { 's', "\u0633" }, { 'd', "\u06CC" }, { 'f', "\u0628" }, { 'g', "\u0644" },
        { 'h', "\u0627" }, { 'j', "\u062A" }, { 'k', "\u0646" }, { 'l', "\u0645" }, { 'z', "\u0638" },
        { 'x', "\u0637" }, { 'c', "\u0632" }, { 'v', "\u0631" }, { 'b', "\u0630" }, { 'n', "\u062F" },
        { 'm', "\u067E" },
    };
    std::string out;
    for (const char c : latin)
        out += keys.at(c);
    return out;
}

bool is_skip_word(const std::string& typed)
{
    for (const char* word : kSkipWords) {
        if (typed == word)
            return true;
        const std::string latin = word;
        if (latin.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos && typed == persian_keys(latin))
            return true;
    }
    return false;
}

}  // namespace

TfrmSplash::TfrmSplash(Program& prog)
    : forms::Form(prog.services, "frmSplash")
    , prog(prog)
{
    set_border_style(forms::BorderStyle::None);
    set_form_style(forms::FormStyle::StayOnTop);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 401, 301 });
    Image1.set_bounds({ 0, 0, 401, 301 });
    Image1.set_picture("splash");
    Image1.set_stretch(true);
    set_key_preview(true);
    set_alpha_blend(true);
    set_alpha_blend_value(255);
    Timer2.set_interval(2000);
    Timer2.set_enabled(false);
    Timer1.set_interval(1);
    Timer1.set_enabled(false);
    wire_events();
}

void TfrmSplash::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_key_press = [this](forms::KeyPressEvent& e) { FormKeyPress(e); };
    Timer1.on_timer = [this] { Timer1Timer(); };
    Timer2.on_timer = [this] { Timer2Timer(); };
}

void TfrmSplash::FormCreate()
{
    const int w = width();
    const int h = height();
    // An octagon: each corner is cut from 20 pixels along one side to 20 along the other.
    set_region({ { 20, 0 }, { 0, 20 }, { 0, h - 20 }, { 20, h }, { w - 20, h }, { w, h - 20 }, { w, 20 }, { w - 20, 0 } });
}

void TfrmSplash::Timer2Timer()
{
    Timer1.set_enabled(true);
    Timer2.set_enabled(false);
}

void TfrmSplash::Timer1Timer()
{
    set_alpha_blend_value(alpha_blend_value() - 1);
    // From 255 at one step a tick, the 255th tick reaches 0 and ends the fade.
    if (alpha_blend_value() > 0)
        return;
    Timer1.set_enabled(false);
    open_main_window();
}

void TfrmSplash::FormKeyPress(forms::KeyPressEvent& e)
{
    strTyped += e.ch;
    if (!is_skip_word(strTyped))
        return;
    // The word may be completed during the wait or the fade, so both timers stop; one left running
    // would lead to open_main_window a second time.
    Timer1.set_enabled(false);
    Timer2.set_enabled(false);
    open_main_window();
}

void TfrmSplash::open_main_window()
{
    hide();
    prog.frmMain.show_modal();
}
