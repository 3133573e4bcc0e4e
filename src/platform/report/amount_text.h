#pragma once

#include <cstdint>
#include <string>

namespace report {

// Whole Rials with a "," between groups of three digits: -1234567 -> "-1,234,567".
std::string amount_text(std::int64_t value);

}  // namespace report
