#pragma once

#include <string>
#include <string_view>

// Text rules the windows share: what a typed value is once its blanks are cut, and
// whether it is a whole number written in digits.
namespace text {

// Cut from both ends: blanks only, or blanks, tabs and line ends.
inline std::string trim_blanks(const std::string& s, std::string_view blanks = " ")
{
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}
inline std::string trim(const std::string& s) { return trim_blanks(s, " \t\r\n"); }

// Not empty, and nothing but the digits 0 to 9.
inline bool all_digits(std::string_view s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace text
