#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Whole numbers with a "," between groups of three digits: -1234567 -> "-1,234,567".
std::string group_digits(std::int64_t value);

// A stored value as a display format shows it. The formats in use group whole numbers by
// three ("#,##0", "0,"); a value that is no whole number, or an empty format, shows as it is.
std::string format_display(const std::string& value, const std::string& format);

}  // namespace forms
