/*
 * Converts between clock time, serial day numbers (day 0 is 30 December 1899) and Shamsi dates,
 * and formats dates, fiscal years and grouped numbers as text. A moment goes through date_value to
 * a day number, DecodeShamsiDate splits that into year, month and day, and MiladyToShamsi writes
 * it with a two-digit year. The four_digit_year functions put the century back by one fixed
 * boundary, which the SQL form shares so that queries and program agree. Nothing is kept between
 * calls.
 */
#include "session/ShamsiDate.h"
#include "session/ShamsiDateSql.h"

#include "session/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace {

// Days at the end of months 1 to 11; the same in leap and common years.
constexpr std::array<int, 12> k_days_before_month = { 0, 31, 62, 93, 124, 155, 186, 216, 246, 276, 306, 336 };

constexpr std::array<const char*, 7> k_weekdays = {   // Sunday first
    "يکشنبه", "دوشنبه", "سه شنبه", "چهار شنبه", "پنج شنبه", "جمعه", "شنبه",
};

// The first day of year 1: adding 285 gives -466414, and the 466415 days of years 1 to 1277 bring
// that to day 1. Earlier values would walk into year 0 and below.
constexpr double k_first_date_value = -466699;
// Far beyond any real date; keeps the year inside an int.
constexpr double k_last_date_value = 1e9;
// Every 33 years hold 8 leap years, so a whole cycle is a fixed number of days.
constexpr long long k_cycle_days = 33 * 365 + 8;

int year_length(int y)
{
    return IsShamsiLeapYear(y) ? 366 : 365;
}

std::string two_digits(int n)
{
    std::string text = std::to_string(n);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

// The remainder in the 33-year cycle decides: 1403 leaves 17 and is a leap year, 1404 leaves 18
// and is not. k_cycle_days relies on there being exactly eight such remainders.
bool IsShamsiLeapYear(int y)
{
    switch (y % 33) {
    case 1:
    case 5:
    case 9:
    case 13:
    case 17:
    case 22:
    case 26:
    case 30:
        return true;
    default:
        return false;
    }
}

void DecodeShamsiDate(double x, int& y, int& m, int& d)
{
    // Written as a negated range test so that NaN, which fails both comparisons, also ends as
    // 0/0/0.
    if (!(x >= k_first_date_value && x <= k_last_date_value)) {
        y = m = d = 0;
        return;
    }
    // Day 0 (30 December 1899) is day 285 of 1278.
    long long b = static_cast<long long>(std::trunc(x)) + 285;
    // From here b is the day within year y, counted from 1. Value 0 gives b = 285 in 1278; 276
    // days precede month 10, so the date is 1278/10/09.
    y = 1278;
    if (b > 0) {
        // One whole cycle is held back so that b stays above 0: for b = 24106, exactly two cycles,
        // taking both would leave day 0, which no year has. The loop below then walks fewer than
        // 66 years, however distant the date.
        const long long cycles = b / k_cycle_days > 1 ? b / k_cycle_days - 1 : 0;
        b -= cycles * k_cycle_days;
        y += static_cast<int>(cycles * 33);
        while (b > year_length(y)) {
            b -= year_length(y);
            ++y;
        }
    } else {
        do {
            --y;
            b += year_length(y);
        } while (b <= 0);
    }
    m = 1;
    for (int month = 12; month >= 2; --month) {
        // Strictly greater, because a month's last day equals the next month's entry: day 31 is
        // still month 1, day 32 is the first of month 2.
        if (b > k_days_before_month[month - 1]) {
            m = month;
            break;
        }
    }
    d = static_cast<int>(b - k_days_before_month[m - 1]);
}

// Day 0 becomes "78/10/09". The century is lost here, and a value outside the supported range
// comes out as "0/00/00".
std::string MiladyToShamsi(double date_value)
{
    int y = 0, m = 0, d = 0;
    DecodeShamsiDate(date_value, y, m, d);
    std::string year = std::to_string(y);
    if (year.size() > 2) {
        year = year.substr(year.size() - 2);
    }
    return year + "/" + two_digits(m) + "/" + two_digits(d);
}

std::string weekday_name(int tm_wday)
{
    if (tm_wday < 0 || tm_wday >= static_cast<int>(k_weekdays.size()))
        throw std::out_of_range("weekday " + std::to_string(tm_wday));
    return k_weekdays[static_cast<std::size_t>(tm_wday)];
}

std::string Hundreds(const std::string& S)
{
    // A sign is not a digit: it stays in front and the digits after it are grouped.
    std::size_t sign = (!S.empty() && (S[0] == '-' || S[0] == '+')) ? 1 : 0;
    const std::string digits = S.substr(sign);
    const std::size_t length = digits.size();
    const std::size_t r = length % 3;
    std::string result = S.substr(0, sign) + digits.substr(0, r);
    // A short leading group gets a mark only when a full group follows: "1234567" becomes
    // 1'234'567, while "12" stays as it is. With r = 0 the loop leaves out the mark before its
    // first group.
    if (r > 0 && length > 2) {
        result += "'";
    }
    for (std::size_t pos = r; pos < length; pos += 3) {
        if (pos > r) {
            result += "'";
        }
        result += digits.substr(pos, 3);
    }
    return result;
}

double date_value(std::chrono::system_clock::time_point moment)
{
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the part below a second from being negative for
    // moments before 1970.
    const auto whole_seconds = floor<seconds>(moment);
    const std::time_t t = system_clock::to_time_t(whole_seconds);
    std::tm local {};
    if (localtime_r(&t, &local) == nullptr) {
        throw std::runtime_error("date value: the moment has no local time");
    }
    const year_month_day day { year { local.tm_year + 1900 }, month { static_cast<unsigned>(local.tm_mon + 1) },
        std::chrono::day { static_cast<unsigned>(local.tm_mday) } };
    const long long days = (sys_days { day } - sys_days { year { 1899 } / December / 30 }).count();
    const double seconds_of_day = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec
        + duration<double>(moment - whole_seconds).count();
    // The sign applies to the whole days only: 6:00 on the day before day 0 is -1.25, not -0.75.
    // DecodeShamsiDate truncates towards zero and so finds day -1 again.
    const double fraction = seconds_of_day / 86400.0;
    // Before day 0 the whole days count backwards while the time of day still counts forwards.
    return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

namespace {

// Codes 50 to 99 mean 1350 to 1399, and 0 to 49 mean 1400 to 1449.
constexpr int first_code_of_the_1300s = 50;

}  // namespace

int four_digit_year(int code)
{
    if (code < 0 || code > 99) {
        throw std::invalid_argument("fiscal year code out of range 0..99: " + std::to_string(code));
    }
    return code >= first_code_of_the_1300s ? 1300 + code : 1400 + code;
}

// Both centuries are taken from four_digit_year, so moving the boundary changes the SQL too. Text
// '03' becomes '14' || '03', the number 98 becomes 1300 + 98. The text form compares and joins
// characters, so its column must hold two digits, with a leading zero where needed.
std::string four_digit_year_sql(const std::string& column, YearColumn kind)
{
    const int later = four_digit_year(0) / 100;
    const int earlier = four_digit_year(first_code_of_the_1300s) / 100;
    const std::string bound = std::to_string(first_code_of_the_1300s);
    if (kind == YearColumn::Text)
        return "(case when " + column + " < '" + bound + "' then '" + std::to_string(later) + "' else '"
            + std::to_string(earlier) + "' end || " + column + ")";
    return "(case when " + column + " < " + bound + " then " + std::to_string(later * 100) + " else "
        + std::to_string(earlier * 100) + " end + " + column + ")";
}

std::string four_digit_year(const std::string& yy)
{
    const bool digits = (yy.size() == 1 || yy.size() == 2)
        && std::all_of(yy.begin(), yy.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        throw std::invalid_argument("fiscal year code is not one or two digits: \"" + yy + "\"");
    }
    return std::to_string(four_digit_year(std::stoi(yy)));
}

// The year is that of the local date. It passes through the two-digit form, so the result is right
// for moments in the years 1350 to 1449.
int persian_year(std::chrono::system_clock::time_point moment)
{
    return std::stoi(four_digit_year(MiladyToShamsi(date_value(moment)).substr(0, 2)));
}

// "03/07/15" becomes "1403/07/15"; text that does not begin with two digits comes back unchanged.
// The date must still have its two-digit year, as a second pass would add another century.
std::string four_digit_date(const std::string& date)
{
    if (date.size() < 2 || !text::all_digits(std::string_view(date).substr(0, 2)))
        return date;
    return four_digit_year(date.substr(0, 2)) + date.substr(2);
}

namespace {

// A whole number with leading blanks allowed, as the date test reads month and day.
std::optional<int> read_number(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    // Blanks alone are no number, and a blank after a digit is refused below: " 7" reads as 7, "7
    // " does not.
    if (i == s.size()) return std::nullopt;
    int n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

}  // namespace

// Reads month and day by their places in yy/mm/dd; the length test keeps both substr calls inside
// the text. Year and separators are not looked at, so day 30 of month 12 passes whatever the year.
bool if_Date_valid(const std::string& date)
{
    if (date.size() < 8) return false;
    const auto month = read_number(date.substr(3, 2));
    const auto day = read_number(date.substr(6, 2));
    if (!month || !day) return false;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31) return false;
    return !(*month >= 7 && *day == 31);
}

std::string year_date_mask(const std::string& year_code)
{
    std::string mask = "!";
    for (char c : year_code.substr(0, 2)) {
        // 9 and 0 are digit places in the mask, as in its tail, so those digits of the year need a
        // backslash to stand for themselves: "90" gives !\9\0/99/00;1;_ and "03" gives
        // !\03/99/00;1;_.
        if (c == '9' || c == '0') mask += '\\';
        mask += c;
    }
    return mask + "/99/00;1;_";
}
