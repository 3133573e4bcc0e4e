/*
 * Formats stored text for display: text that parses entirely as a 64-bit integer gets comma groups
 * when the format contains a comma, and everything else passes through unchanged.
 */
#include "platform/forms/display_format.h"

#include <charconv>

namespace forms {

std::string group_digits(std::int64_t value)
{
    const bool negative = value < 0;
    // Through unsigned so that the smallest value does not overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1234567,
        // before i = 1 (6 left) and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string format_display(const std::string& value, const std::string& format)
{
    if (format.find(',') == std::string::npos || value.empty()) return value;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return value;
    return group_digits(number);
}

}  // namespace forms
