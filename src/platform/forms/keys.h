#pragma once

#include "platform/text/letters.h"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

enum class Key {
    Other,
    Enter, Escape, Tab, Backspace, Delete, Insert, Space,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Add, Subtract, Multiply, Divide,   // the numeric pad's operators
    Shift, Control, Alt,              // the modifier keys themselves
};

struct Shift {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const Shift&) const = default;
    bool none() const { return !shift && !ctrl && !alt; }
};

// A key going down. A handler swallows it with clear(); routing stops there.
struct KeyEvent {
    Key key = Key::Other;
    Shift shift;
    bool handled = false;
    void clear() { handled = true; key = Key::Other; }
    bool cleared() const { return handled; }
};

// A character typed: one UTF-8 character, "\r" for Enter, "\b" Backspace, "\x1b" Escape.
// A handler may replace ch or swallow it with clear().
struct KeyPressEvent {
    std::string ch;
    void clear() { ch.clear(); }
    bool cleared() const { return ch.empty(); }
};
// Enter, Backspace, Escape, the other characters below the blank and DEL: keys, not text.
bool is_control_char(std::string_view ch);
using text::latin_digit;
// Code and number boxes take only digits (a Persian one arrives as its Latin digit) and
// Backspace; Enter passes on to the box's own handler. True when the key was refused (and
// swallowed).
bool refuse_non_digit(KeyPressEvent& e);
// Name boxes keep the Arabic yeh and kaf, whichever the keyboard types.
void arabic_letters(KeyPressEvent& e);

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    Shift shift;
    int x = 0;
    int y = 0;
};

// A menu item's key combination, written as the platform writes it: "F10", "Ctrl+Insert",
// "Ctrl+F2", "Alt+X", "Shift+F3", "Ctrl+Shift+S".
struct Shortcut {
    Key key = Key::Other;
    Shift shift;
    bool operator==(const Shortcut&) const = default;
    bool empty() const { return key == Key::Other; }

    // Throws std::invalid_argument on a text that names no key.
    static Shortcut parse(std::string_view text);
    std::string to_string() const;
};

std::string key_name(Key key);                        // "F10", "Ins", "A", "0", ...
std::optional<Key> key_from_name(std::string_view name);
// The key a character is typed with ("a" -> A, "5" -> Digit5, " " -> Space, "\r" -> Enter),
// Other for characters without a key of their own (Persian letters, punctuation).
Key key_for_char(std::string_view ch);
// The character a key types on its own, if any ("\r" for Enter, "\b" Backspace, ...).
std::optional<std::string> char_for_key(Key key, Shift shift);

}  // namespace forms
