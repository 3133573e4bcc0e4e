/*
 * Checks how an amount given as digits is spelled in Persian words. The amount is cut into groups
 * of three digits from the right; a group is read by read_three_digit, followed by its scale word,
 * and joined to the next with k_and. The long expectations are put together from the word
 * constants. The one for the largest amount uses read_three_digit itself, so it checks how the
 * parts are joined and not the words of a group, which ThreeDigitBranches covers.
 */
#include "session/AmountWords.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Words of the tables, used to spell the expected texts.
const std::string k_and = " و ";
const std::string k_zero = "صفر";
const std::string k_one = "يك";
const std::string k_two = "دو";
const std::string k_five = "پنج";
const std::string k_seven = "هفت";
const std::string k_nine = "نه";
const std::string k_ten = "ده";
const std::string k_twelve = "دوازده";
const std::string k_fifteen = "پانزده";
const std::string k_nineteen = "نوزده";
const std::string k_twenty = "بيست";
const std::string k_forty = "چهل";
const std::string k_ninety = "نود";
const std::string k_one_hundred = "يكصد";
const std::string k_three_hundred = "سيصد";
const std::string k_nine_hundred = "نهصد";
const std::string k_thousand = "هزار";
const std::string k_million = "ميليون";
const std::string k_milliard = "ميليارد";

struct WordsCase {
    std::string amount;
    std::string words;
};

TEST(AmountWords, SpellsAmounts)
{
    // k_and brings its own blanks, while the blank before a scale word has to be added by hand.
    const std::string nine_hundred_ninety_nine = k_nine_hundred + k_and + k_ninety + k_and + k_nine;
    const std::string one_milliard = k_one + " " + k_milliard;
    // Leading zeros are not stripped: "0012" splits into "0" and "012", and the short first group
    // is spoken as zero thousand, while a full "000" group is dropped unless nothing else is left.
    // The sixteen digits of 7000001000000000 split into 7, 000, 001, 000, 000, 000, which gives
    // seven million milliard and one milliard.
    const WordsCase cases[] = {
        { "1234567", "يك ميليون و دويست و سي و چهار هزار و پانصد و شصت و هفت" },
        { "1000", "يك هزار" },
        { "1001000", "يك ميليون و يك هزار" },
        { "1000001", "يك ميليون و يك" },
        { "110", "يكصد و ده" },
        { "0012", "صفر هزار و دوازده" },
        { "0", k_zero },
        { "000", k_zero },
        { "1000000000", one_milliard },
        { "999999999999",
            nine_hundred_ninety_nine + " " + k_milliard + k_and + nine_hundred_ninety_nine + " " + k_million + k_and
                + nine_hundred_ninety_nine + " " + k_thousand + k_and + nine_hundred_ninety_nine },
        // Groups of "000" vanish with their scale word, also between non-zero groups.
        { "5000000012", k_five + " " + k_milliard + k_and + k_twelve },
        // Beyond twelve digits: thousand, million and milliard milliards.
        { "1000000000000", k_one + " " + k_thousand + " " + k_milliard },
        { "2000000000001", k_two + " " + k_thousand + " " + k_milliard + k_and + k_one },
        { "7000001000000000", k_seven + " " + k_million + " " + k_milliard + k_and + one_milliard },
        { "1000000000000000000", k_one + " " + k_milliard + " " + k_milliard },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ragham_be_horuf(c.amount), c.words) << c.amount;
}

TEST(AmountWords, LargestAmountReadsEveryGroup)
{
    // 9'223'372'036'854'775'807: each group followed by its own scale.
    const std::string words = Ragham_be_horuf("9223372036854775807");
    const std::string expected = k_nine + " " + k_milliard + " " + k_milliard + k_and + read_three_digit(223) + " "
        + k_million + " " + k_milliard + k_and + read_three_digit(372) + " " + k_thousand + " " + k_milliard + k_and
        + read_three_digit(36) + " " + k_milliard + k_and + read_three_digit(854) + " " + k_million + k_and
        + read_three_digit(775) + " " + k_thousand + k_and + read_three_digit(807);
    EXPECT_EQ(words, expected);
}

TEST(AmountWords, MoreThanNineteenDigitsGiveTheEmptyText)
{
    // Twenty digits, one more than the longest amount that is spelled.
    EXPECT_EQ(Ragham_be_horuf("10000000000000000000"), "");
    // Too long is decided before the characters are looked at.
    EXPECT_EQ(Ragham_be_horuf("abcdefghijklmnopqrstu"), "");
}

TEST(AmountWords, ConversionErrors)
{
    // std::stoi alone would take "+5" as 5 and read 12 out of "12a". The empty text is an error
    // too, not the empty answer given to an amount that is too long.
    for (const std::string bad : { "", "-12", "+5", "12a", "1.5", "12 345", "-1000", "1,000" }) {
        EXPECT_THROW(Ragham_be_horuf(bad), std::invalid_argument) << '"' << bad << '"';
    }
    EXPECT_THROW(read_three_digit(1000), std::invalid_argument);
    EXPECT_THROW(read_three_digit(-1), std::invalid_argument);
    EXPECT_THROW(ret_chand_Dah(9), std::invalid_argument);
    EXPECT_THROW(ret_Rade(0), std::invalid_argument);
    EXPECT_THROW(ret_Rade(7), std::invalid_argument);
}

TEST(AmountWords, ThreeDigitBranches)
{
    // The numbers from 10 to 19 are one word, as in 119; from 20 on, tens and units are joined, as
    // in 45. A part that is zero adds neither a word nor an "and", as in 120 and 300.
    const struct {
        int n;
        std::string words;
    } cases[] = {
        { 7, k_seven },
        { 10, k_ten },
        { 15, k_fifteen },
        { 20, k_twenty },
        { 45, k_forty + k_and + k_five },
        { 100, k_one_hundred },
        { 105, k_one_hundred + k_and + k_five },
        { 119, k_one_hundred + k_and + k_nineteen },
        { 120, k_one_hundred + k_and + k_twenty },
        { 300, k_three_hundred },
        { 999, k_nine_hundred + k_and + k_ninety + k_and + k_nine },
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_three_digit(c.n), c.words) << c.n;
}

} // namespace
