#pragma once

#include <optional>
#include <string>
#include <string_view>

// Persian is typed in two sets of letters: a Persian keyboard gives the Persian yeh and
// kaf and the Persian digits, while the books, begun on Arabic keyboards, mostly hold the
// Arabic yeh and kaf. Which a user types is the keyboard's choice, not the user's, so
// whatever matches typed text against stored text takes both forms as one letter. Stored
// text is never rewritten for it: only the comparison folds.
namespace text {

// The Arabic yeh or kaf that a name box keeps for a Persian yeh, alef maksura or keheh
// typed; any other character as it is.
std::string arabic_letter(std::string_view ch);

// The Latin digit "0" to "9" of a digit typed on any keyboard layout: Latin, Persian
// (U+06F0 to U+06F9) or Arabic-Indic (U+0660 to U+0669); nothing for any other character.
std::optional<std::string> latin_digit(std::string_view ch);

// The text with each of yeh, kaf and the digits in one form: what a comparison compares.
std::string folded_letters(std::string_view s);

// A text the user typed, looked for in stored texts, letter forms aside. Folded once, so
// that a filter over many rows folds only the rows.
class TypedText final {
public:
    explicit TypedText(std::string_view typed);

    bool empty() const { return m_folded.empty(); }
    // The typed text with its letter forms folded, for a comparison of the caller's own.
    const std::string& folded() const { return m_folded; }
    // Stored is the typed text itself.
    bool is(std::string_view stored) const;
    // Stored holds the typed text anywhere.
    bool found_in(std::string_view stored) const;
    // Stored begins with the typed text.
    bool starts(std::string_view stored) const;

private:
    std::string m_folded;
};

// Stored holds typed anywhere, letter forms aside.
inline bool holds(std::string_view stored, std::string_view typed) { return TypedText(typed).found_in(stored); }

}  // namespace text
