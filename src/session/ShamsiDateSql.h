#pragma once

#include <string>

// The four-digit year of a fiscal-year code (four_digit_year) in SQL, over a column that
// holds the code, or a date yy/mm/dd that it leads (then the whole date follows the century,
// so that ranges and orders passing from 1399 into 1400 read right): as text ('1399') for a
// text column, as a number (1399) for a number one.
enum class YearColumn { Text, Number };
std::string four_digit_year_sql(const std::string& column, YearColumn kind);
