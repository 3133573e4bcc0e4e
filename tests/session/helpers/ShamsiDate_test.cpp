/*
 * Checks the conversions from date values to the Shamsi calendar, together with the digit
 * grouping. A date value is a count of days from 30 December 1899 with the time of day as its
 * fraction; date_value makes one from a clock moment, MiladyToShamsi turns it into a text with a
 * two-digit year and DecodeShamsiDate into a full year, month and day. four_digit_year gives a
 * two-digit year its century back.
 */
#include "session/ShamsiDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono;

// The date value of a Gregorian day, counted independently of the code under test.
double day_value(int y, unsigned m, unsigned d)
{
    return static_cast<double>(
        (sys_days { year { y } / month { m } / day { d } } - sys_days { 1899y / December / 30 }).count());
}

TEST(ShamsiDate, ConvertsDateValues)
{
    // 1278/10/09 is the 285th day of its year (6 x 31 + 3 x 30 + 9), so -284 is the first day of
    // 1278 and -285 the last of 1277.
    const struct {
        double value;
        std::string text;
    } cases[] = {
        { 0, "78/10/09" }, // day 0 is 1278/10/09
        { 0.99, "78/10/09" }, // the time of day never counts
        { -0.5, "78/10/09" }, // cut towards zero, not down
        { -1, "78/10/08" }, { -284, "78/01/01" }, { -285, "77/12/29" }, // backwards over a common year's end
        { day_value(1921, 3, 21), "00/01/01" }, // 1300
        { day_value(2017, 11, 19), "96/08/28" }, { day_value(2021, 3, 20), "99/12/30" }, // 1399 is leap
        { day_value(2021, 3, 21), "00/01/01" }, { day_value(2022, 3, 20), "00/12/29" }, // 1400 is not leap:
        { day_value(2022, 3, 21), "01/01/01" }, // the day after 1400/12/29 is 1401/01/01
        { day_value(2024, 3, 19), "02/12/29" }, { day_value(2025, 3, 20), "03/12/30" }, // 1403 is leap
        { day_value(2025, 3, 21), "04/01/01" }, { day_value(2024, 9, 21), "03/06/31" }, // last day of a 31-day month
        { day_value(2024, 9, 22), "03/07/01" }, { -466700, "0/00/00" }, // before the calendar's epoch
    };
    for (const auto& c : cases)
        EXPECT_EQ(MiladyToShamsi(c.value), c.text) << c.value;
}

TEST(ShamsiDate, DecodesFullYears)
{
    // The text form shows 78 for both 1278 and 1378, so the century is checked here. 12053 days
    // are 33 years with 8 leap days (33 x 365 + 8): three times that leads from 1278/10/09 to
    // 1377/10/09, and 100 days more, past the 80 left in that year, to 1378/01/20.
    const struct {
        double value;
        int y, m, d;
    } cases[] = {
        { 0, 1278, 10, 9 },
        { -466699, 1, 1, 1 }, // the first day of the calendar
        { -466700, 0, 0, 0 },
        { 2958465, 9378, 10, 10 }, // 31 December 9999, the platform's last date
        { 12053 * 3 + 100, 1378, 1, 20 },
        { std::nan(""), 0, 0, 0 },
        { day_value(2021, 3, 20), 1399, 12, 30 },
    };
    for (const auto& c : cases) {
        // Started at -1, so that an expected 0 can only come from the call.
        int y = -1, m = -1, d = -1;
        DecodeShamsiDate(c.value, y, m, d);
        EXPECT_EQ(y, c.y) << c.value;
        EXPECT_EQ(m, c.m) << c.value;
        EXPECT_EQ(d, c.d) << c.value;
    }
}

TEST(ShamsiDate, LeapYearsOfTheCycle)
{
    // These are four years apart except for the five from 1403 to 1408, which is why 1407 stands
    // among the common years below.
    for (int y : { 1375, 1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408, 1412 })
        EXPECT_TRUE(IsShamsiLeapYear(y)) << y;
    for (int y : { 1398, 1400, 1401, 1402, 1404, 1407, 1378 })
        EXPECT_FALSE(IsShamsiLeapYear(y)) << y;
}

TEST(ShamsiDate, DateValueOfALocalMoment)
{
    // 6:00 on the day before day 0 is -1.25, not -0.75: the whole part counts the days and the
    // fraction is the time of day, whatever the sign.
    const struct {
        int y, mon, d, h, min;
        double value;
    } cases[] = {
        { 2021, 3, 20, 13, 30, day_value(2021, 3, 20) + 13.5 / 24 }, { 1899, 12, 30, 6, 0, 0.25 },
        { 1899, 12, 29, 6, 0, -1.25 }, // before day 0 the time of day still counts forwards
    };
    for (const auto& c : cases) {
        std::tm local {};
        local.tm_year = c.y - 1900;
        local.tm_mon = c.mon - 1;
        local.tm_mday = c.d;
        local.tm_hour = c.h;
        local.tm_min = c.min;
        local.tm_isdst = -1;
        const auto moment = system_clock::from_time_t(std::mktime(&local));
        EXPECT_NEAR(date_value(moment), c.value, 1e-9) << c.y << "-" << c.mon << "-" << c.d;
    }
    const auto now = system_clock::now();
    // A valid day has eight characters, yy/mm/dd, whatever day the test runs on; a date before the
    // epoch would have seven.
    EXPECT_EQ(MiladyToShamsi(date_value(now)).size(), 8u);
}

TEST(ShamsiDate, GroupsDigitsByThree)
{
    // The minus sign is no digit of the first group: "-123456" gets one mark, not a second one
    // after the sign.
    const struct {
        std::string in, out;
    } cases[] = {
        { "", "" },
        { "12", "12" },
        { "123", "123" },
        { "1234", "1'234" },
        { "123456", "123'456" },
        { "1234567", "1'234'567" },
        { "-123", "-123" },
        { "-1234", "-1'234" },
        { "-123456", "-123'456" },
        { "-", "-" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hundreds(c.in), c.out) << '"' << c.in << '"';
}

TEST(ShamsiDate, FourDigitYears)
{
    // 50 to 99 belong to 13xx and 0 to 49 to 14xx. A single digit is a year too: "5" is 1405.
    const struct {
        std::string code, year;
    } cases[] = {
        { "49", "1449" },
        { "50", "1350" },
        { "00", "1400" },
        { "99", "1399" },
        { "5", "1405" },
        { "96", "1396" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(four_digit_year(c.code), c.year) << c.code;
    EXPECT_EQ(four_digit_year(49), 1449);
    EXPECT_EQ(four_digit_year(50), 1350);
    for (const std::string bad : { "", "123", "a1", "-1", " 5" }) {
        EXPECT_THROW(four_digit_year(bad), std::invalid_argument) << '"' << bad << '"';
    }
    EXPECT_THROW(four_digit_year(100), std::invalid_argument);
}

} // namespace
