#pragma once

#include <array>
#include <chrono>
#include <string>

// Persian (solar) dates over the date value of the data layer: days since
// 30 December 1899, the time of day as the fraction. The main window's methods
// of the same names forward here.

// y is a leap year of the 33-year cycle.
bool IsShamsiLeapYear(int y);

// Year, month and day of the date value x; all 0 before the calendar's epoch.
void DecodeShamsiDate(double x, int& y, int& m, int& d);

// The date text yy/mm/dd of x ("0/00/00" before the epoch).
std::string MiladyToShamsi(double date_value);

// Digits grouped by three with "'", a leading sign kept in front: "-1234" gives "-1'234".
std::string Hundreds(const std::string& S);

// The Persian name of a weekday, 0 Sunday to 6 Saturday (the numbering of std::tm).
// Throws std::out_of_range outside it.
std::string weekday_name(int tm_wday);

// The date value of a moment, in local time.
double date_value(std::chrono::system_clock::time_point moment);

// The four-digit year of a two-digit fiscal-year code: 13yy for 50 to 99,
// 14yy for 00 to 49. A code of one digit is read as its number ("5" is 1405).
// Throws std::invalid_argument when the code is not one or two digits.
std::string four_digit_year(const std::string& yy);
int four_digit_year(int code);
// The four-digit year of a moment's Persian date, in local time.
int persian_year(std::chrono::system_clock::time_point moment);

// A date yy/mm/dd led by its four-digit year, so that dates on both sides of 1400 order
// right as text; a text that does not begin with a two-digit year stays as it is.
std::string four_digit_date(const std::string& date);

// The twelve month names, Farvardin first, as the month pickers list them.
inline constexpr std::array<const char*, 12> month_names = {
    "فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور", "مهر", "آبان", "آذر", "دي", "بهمن", "اسفند",
};

// A typed date yy/mm/dd passes when month 1 to 12 and day 1 to 31 read as whole numbers
// (leading blanks allowed) and day 31 falls in months 1 to 6. The year is fixed by the
// box's mask, so it is not read. Never throws.
bool if_Date_valid(const std::string& date);

// The date mask whose first two digits are the fiscal year's code, so that only month
// and day are typed: "!" + D1 + D2 + "/99/00;1;_", a 9 or 0 escaped with a backslash.
std::string year_date_mask(const std::string& year_code);
