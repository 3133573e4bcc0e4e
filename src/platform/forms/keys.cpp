/*
 * Translates between keys, their written names and the characters they type, and filters typed
 * characters for input boxes. Shortcut::parse peels the modifiers off a text and hands the rest to
 * key_from_name; to_string goes back through key_name. The conversions do arithmetic on the Key
 * enumerators, so the letters, the digits and the function keys must each stay consecutive and in
 * order in the enum. Nothing here keeps state between calls.
 */
#include "platform/forms/keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace forms {

namespace {

struct Named {
    Key key;
    const char* name;
};

// The first name of a key is the one written back; the others are accepted on input.
constexpr std::array<Named, 30> kNamed{{
    {Key::Insert, "Ins"}, {Key::Insert, "Insert"}, {Key::Delete, "Del"}, {Key::Delete, "Delete"},
    {Key::Enter, "Enter"}, {Key::Enter, "Return"}, {Key::Escape, "Esc"}, {Key::Escape, "Escape"},
    {Key::Tab, "Tab"}, {Key::Backspace, "BkSp"}, {Key::Backspace, "Backspace"}, {Key::Space, "Space"},
    {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"},
    {Key::Home, "Home"}, {Key::End, "End"}, {Key::PageUp, "PgUp"}, {Key::PageUp, "PageUp"},
    {Key::PageDown, "PgDn"}, {Key::PageDown, "PageDown"}, {Key::Add, "Num +"}, {Key::Subtract, "Num -"},
    {Key::Multiply, "Num *"}, {Key::Divide, "Num /"}, {Key::Shift, "Shift"}, {Key::Control, "Ctrl"},
    {Key::Alt, "Alt"}, {Key::Other, ""},
}};

// The sizes are compared first, so std::equal cannot run past the end of b. The casts matter
// because std::tolower is undefined for negative char values.
bool same_text(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Does no range check: callers make sure that n stays inside the run of enumerators starting at
// first.
Key offset(Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); }

}  // namespace

std::string key_name(Key key)
{
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::F1) && k <= static_cast<int>(Key::F12))
        return "F" + std::to_string(k - static_cast<int>(Key::F1) + 1);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::A)));
    if (k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9))
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Digit0)));
    for (const auto& n : kNamed)
        if (n.key == key) return n.name;
    return {};
}

std::optional<Key> key_from_name(std::string_view name)
{
    if (name.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return offset(Key::A, c - 'A');
        if (c >= '0' && c <= '9') return offset(Key::Digit0, c - '0');
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        std::string digits(name.substr(1));
        // A tail of digits settles the matter here: "F10" gives n = 10 and so F1 + 9, while "F13"
        // names no key. Other names starting with F fall through to the table.
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            int n = std::stoi(digits);
            if (n >= 1 && n <= 12) return offset(Key::F1, n - 1);
            return std::nullopt;
        }
    }
    // Other is skipped, so a result that holds a value is a real key.
    for (const auto& n : kNamed)
        if (n.key != Key::Other && same_text(n.name, name)) return n.key;
    return std::nullopt;
}

Shortcut Shortcut::parse(std::string_view text)
{
    Shortcut sc;
    std::string_view rest = text;
    for (;;) {
        auto plus = rest.find('+');
        // "Num +" and a lone "+" are keys, not separators.
        if (plus == std::string_view::npos || plus + 1 == rest.size()) break;
        std::string_view mod = rest.substr(0, plus);
        if (same_text(mod, "Ctrl")) sc.shift.ctrl = true;
        else if (same_text(mod, "Shift")) sc.shift.shift = true;
        else if (same_text(mod, "Alt")) sc.shift.alt = true;
        else break;
        rest = rest.substr(plus + 1);
    }
    // An unknown prefix is still part of rest here: "Foo+A" is looked up whole, names no key and
    // throws.
    auto key = key_from_name(rest);
    if (!key) throw std::invalid_argument("not a key combination: " + std::string(text));
    sc.key = *key;
    return sc;
}

std::string Shortcut::to_string() const
{
    if (empty()) return {};
    std::string out;
    // The order is fixed, whatever order was parsed: "Ctrl+Shift+S" comes back as "Shift+Ctrl+S",
    // which parses to an equal Shortcut.
    if (shift.shift) out += "Shift+";
    if (shift.ctrl) out += "Ctrl+";
    if (shift.alt) out += "Alt+";
    return out + key_name(key);
}

Key key_for_char(std::string_view ch)
{
    if (ch == "\r" || ch == "\n") return Key::Enter;
    if (ch == "\b") return Key::Backspace;
    if (ch == "\x1b") return Key::Escape;
    if (ch == "\t") return Key::Tab;
    if (ch == " ") return Key::Space;
    // The case of a letter is lost: "a" and "A" both give Key::A. A character of several UTF-8
    // bytes fails the size test and ends as Other.
    if (ch.size() == 1) {
        char c = ch[0];
        if (c >= 'a' && c <= 'z') return offset(Key::A, c - 'a');
        if (c >= 'A' && c <= 'Z') return offset(Key::A, c - 'A');
        if (c >= '0' && c <= '9') return offset(Key::Digit0, c - '0');
    }
    return Key::Other;
}

std::optional<std::string> char_for_key(Key key, Shift shift)
{
    // These keys are handled before the modifier test below, so they give their character even
    // with Ctrl or Alt held. Tab is not among them and gives nothing, although key_for_char maps
    // "\t" to it.
    switch (key) {
    case Key::Enter: return std::string("\r");
    case Key::Backspace: return std::string("\b");
    case Key::Escape: return std::string("\x1b");
    case Key::Space: return std::string(" ");
    case Key::Add: return std::string("+");
    case Key::Subtract: return std::string("-");
    case Key::Multiply: return std::string("*");
    case Key::Divide: return std::string("/");
    default: break;
    }
    if (shift.ctrl || shift.alt) return std::nullopt;
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>((shift.shift ? 'A' : 'a') + k - static_cast<int>(Key::A)));
    // A digit with Shift held gives nothing, whereas a letter only changes its case.
    if (!shift.shift && k >= static_cast<int>(Key::Digit0) && k <= static_cast<int>(Key::Digit9))
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Digit0)));
    return std::nullopt;
}

bool is_control_char(std::string_view ch)
{
    // Without the cast, a byte from 0x80 up could be negative as a char and pass as a control
    // character.
    return ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == '\x7f');
}

bool refuse_non_digit(KeyPressEvent& e)
{
    if (e.ch == "\b" || e.ch == "\r") return false;
    if (auto digit = latin_digit(e.ch)) {
        // The digit is written back into the event, so whatever reads ch afterwards gets the
        // converted one.
        e.ch = std::move(*digit);
        return false;
    }
    // The event is emptied as well as reported, so it reads as cleared() even if the caller
    // ignores the result.
    e.clear();
    return true;
}

void arabic_letters(KeyPressEvent& e) { e.ch = text::arabic_letter(e.ch); }

}  // namespace forms
