/*
 * Cuts text into characters by looking at each lead byte, and counts or slices the resulting list.
 * length and mid both split the whole text on every call, so their cost grows with its length.
 */
#include "platform/forms/utf8.h"

#include <algorithm>

namespace forms::utf8 {

namespace {
// The leading bits give the length: 0xC3 >> 5 is 6, so two bytes. The bytes that follow are not
// examined.
std::size_t sequence_length(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;   // a stray continuation byte stands for itself
}
}  // namespace

std::vector<std::string> split(std::string_view text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut off at the end of the text is limited to the bytes left.
        std::size_t n = std::min(sequence_length(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string join(const std::vector<std::string>& chars, std::size_t from, std::size_t count)
{
    std::string out;
    for (std::size_t i = from; i < chars.size() && (count == std::string::npos || i < from + count); ++i)
        out += chars[i];
    return out;
}

int length(std::string_view text) { return static_cast<int>(split(text).size()); }

std::string mid(std::string_view text, int from, int count)
{
    auto chars = split(text);
    // A negative start moves to 0 without shortening count: mid("abcd", -2, 2) gives "ab".
    if (from < 0) from = 0;
    if (count < 0) return {};
    return join(chars, static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}

}  // namespace forms::utf8
