/*
 * Parses an edit mask into a row of positions and tells whether a character fits a given one. The
 * constructor reads the mask up to the first unescaped semicolon, then the optional fields after
 * it. accepts() later checks a character against the slot stored for its position.
 */
#include "platform/forms/edit_mask.h"

#include "platform/forms/keys.h"
#include "platform/forms/utf8.h"

#include <cctype>
#include <stdexcept>

namespace forms {

EditMask::EditMask(std::string_view text) : m_source(text)
{
    auto chars = utf8::split(text);
    std::size_t i = 0;
    for (; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (c == ";") break;
        if (c == "\\") {
            if (++i >= chars.size()) throw std::invalid_argument("edit mask ends in an escape: " + m_source);
            m_positions.push_back({Slot::Literal, chars[i], false});
            continue;
        }
        if (c == "!" || c == ">" || c == "<") continue;
        Position p;
        if (c == "0") p = {Slot::Digit, {}, true};
        else if (c == "9") p = {Slot::Digit, {}, false};
        else if (c == "#") p = {Slot::DigitOrSign, {}, false};
        else if (c == "L") p = {Slot::Letter, {}, true};
        else if (c == "l") p = {Slot::Letter, {}, false};
        else if (c == "A") p = {Slot::AlphaNum, {}, true};
        else if (c == "a") p = {Slot::AlphaNum, {}, false};
        else if (c == "C") p = {Slot::Any, {}, true};
        else if (c == "c") p = {Slot::Any, {}, false};
        else if (c == "_") p = {Slot::Literal, " ", false};
        else p = {Slot::Literal, c, false};
        m_positions.push_back(std::move(p));
    }
    // The fields after the mask: save-literals, then the blank character.
    std::string fields = utf8::join(chars, i + 1);
    // Without a semicolon i equals chars.size() and the defaults stay. For "00/00;0;*" fields is
    // "0;*", so the literals are not saved and the blank is "*".
    if (i < chars.size()) {
        auto semi = fields.find(';');
        std::string save = fields.substr(0, semi);
        // An empty field, as in "00;;*", still saves the literals.
        m_save_literals = save != "0";
        if (semi != std::string::npos) {
            std::string blank = fields.substr(semi + 1);
            if (!blank.empty()) m_blank = utf8::split(blank).front();
        }
    }
}

bool EditMask::accepts(int position, std::string_view ch) const
{
    if (position < 0 || position >= size() || ch.empty()) return false;
    const Position& p = m_positions[static_cast<std::size_t>(position)];
    const bool ascii = ch.size() == 1;
    // Unsigned, because std::isalpha is undefined for negative values other than EOF.
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    const bool digit = latin_digit(ch).has_value();
    // Letters beyond ASCII (Persian ones) count as letters; Persian digits are digits.
    const bool letter = ascii ? std::isalpha(c) != 0 : !digit;
    switch (p.slot) {
    // A fixed character cannot be typed over, not even with itself.
    case Slot::Literal: return false;
    case Slot::Digit: return digit;
    case Slot::DigitOrSign: return digit || ch == "+" || ch == "-";
    case Slot::Letter: return letter;
    case Slot::AlphaNum: return letter || digit;
    // Of the one-byte characters, those below 0x20 are control characters and are refused.
    case Slot::Any: return !ascii || c >= 0x20;
    }
    return false;
}

}  // namespace forms
