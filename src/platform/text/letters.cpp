#include "platform/text/letters.h"

#include <array>

namespace text {

namespace {

// Every letter folded here is two bytes in UTF-8 with a lead byte of 0xD9 to 0xDB, which
// never occurs inside another character, so a scan by byte pairs stays on character starts.
struct Fold {
    unsigned char lead;
    unsigned char second;
    const char* to;
};

// The Persian forms a keyboard types, and the Arabic letters kept for them.
constexpr std::array<Fold, 3> kArabicForms { {
    { 0xDB, 0x8C, "\u064A" },   // Persian yeh
    { 0xD9, 0x89, "\u064A" },   // alef maksura, typed for a final yeh
    { 0xDA, 0xA9, "\u0643" },   // keheh
} };

bool is_lead(unsigned char c) { return c >= 0xD9 && c <= 0xDB; }

const char* arabic_form(unsigned char lead, unsigned char second)
{
    for (const Fold& f : kArabicForms)
        if (f.lead == lead && f.second == second) return f.to;
    return nullptr;
}

// The Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669) digits as 0 to 9.
int digit_of(unsigned char lead, unsigned char second)
{
    if (lead == 0xDB && second >= 0xB0 && second <= 0xB9) return second - 0xB0;
    if (lead == 0xD9 && second >= 0xA0 && second <= 0xA9) return second - 0xA0;
    return -1;
}

}  // namespace

std::optional<std::string> latin_digit(std::string_view ch)
{
    if (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9') return std::string(ch);
    if (ch.size() != 2) return std::nullopt;
    const int d = digit_of(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
    if (d < 0) return std::nullopt;
    return std::string(1, static_cast<char>('0' + d));
}

std::string arabic_letter(std::string_view ch)
{
    if (ch.size() == 2) {
        const auto lead = static_cast<unsigned char>(ch[0]);
        const auto second = static_cast<unsigned char>(ch[1]);
        if (const char* to = arabic_form(lead, second)) return to;
    }
    return std::string(ch);
}

std::string folded_letters(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (is_lead(lead) && i + 1 < s.size()) {
            const auto second = static_cast<unsigned char>(s[i + 1]);
            if (const char* to = arabic_form(lead, second)) {
                out += to;
                ++i;
                continue;
            }
            if (const int d = digit_of(lead, second); d >= 0) {
                out += static_cast<char>('0' + d);
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

TypedText::TypedText(std::string_view typed) : m_folded(folded_letters(typed)) {}

bool TypedText::is(std::string_view stored) const
{
    return folded_letters(stored) == m_folded;
}

bool TypedText::found_in(std::string_view stored) const
{
    return folded_letters(stored).find(m_folded) != std::string::npos;
}

bool TypedText::starts(std::string_view stored) const
{
    return folded_letters(stored).starts_with(m_folded);
}

}  // namespace text
