/*
 * Spells a string of decimal digits in Persian words by cutting it into groups of three from the
 * right. Ragham_be_horuf checks length and digits, read_three_digit words each group from the
 * tables, and ret_Rade adds the scale word behind every group but the last. The parts are linked
 * with k_joiner. Nothing is kept between calls.
 */
#include "session/AmountWords.h"

#include <stdexcept>

namespace {

constexpr const char* k_ones[] = { "صفر", "يك", "دو", "سه", "چهار", "پنج", "شش", "هفت", "هشت", "نه" };
// Entry 0 is empty because a zero ten is not spoken; read_three_digit branches around it, and
// takes 10 to 19 from their own table.
constexpr const char* k_tens[] = { "", "ده", "بيست", "سي", "چهل", "پنجاه", "شصت", "هفتاد", "هشتاد", "نود" };
constexpr const char* k_hundreds[]
    = { "", "يكصد", "دويست", "سيصد", "چهارصد", "پانصد", "ششصد", "هفتصد", "هشتصد", "نهصد" };
constexpr const char* k_ten_to_nineteen[]
    = { "ده", "يازده", "دوازده", "سيزده", "چهارده", "پانزده", "شانزده", "هفده", "هجده", "نوزده" };
constexpr const char* k_scales[] = { "هزار", "ميليون", "ميليارد" };
constexpr const char* k_joiner = " و ";

// Nineteen digits give (19 - 1) / 3 = 6 full groups, the highest scale ret_Rade accepts; from 22
// digits on it would be 7 and throw.
constexpr int k_max_digits = 19;

void check_range(int value, int low, int high, const char* what)
{
    if (value < low || value > high) {
        throw std::invalid_argument(std::string(what) + " out of range " + std::to_string(low) + ".."
            + std::to_string(high) + ": " + std::to_string(value));
    }
}

// The value of a group of digits; anything but a digit is a conversion error.
int digits_value(const std::string& amount, const std::string& group)
{
    // Reached only for an empty amount: the groups cut from a longer text hold one to three
    // digits.
    if (group.empty()) {
        throw std::invalid_argument("amount in words: empty amount text");
    }
    int value = 0;
    for (char c : group) {
        if (c < '0' || c > '9') {
            throw std::invalid_argument("amount in words: not a whole number of decimal digits: \"" + amount + "\"");
        }
        // Callers pass at most three digits, so the value stays within 999 and cannot overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string ret_Yekan(int digit)
{
    check_range(digit, 0, 9, "ones digit");
    return k_ones[digit];
}

std::string ret_Dahgan(int digit)
{
    check_range(digit, 0, 9, "tens digit");
    return k_tens[digit];
}

std::string ret_Sadgan(int digit)
{
    check_range(digit, 0, 9, "hundreds digit");
    return k_hundreds[digit];
}

std::string ret_chand_Dah(int n)
{
    check_range(n, 10, 19, "number ten to nineteen");
    return k_ten_to_nineteen[n - 10];
}

std::string ret_Rade(int scale)
{
    check_range(scale, 1, 6, "scale");
    // Beyond the milliard the scales are compound: thousand, million and milliard milliards.
    if (scale <= 3) {
        return k_scales[scale - 1];
    }
    // Scale 5, for example, joins k_scales[1] and k_scales[2].
    return std::string(k_scales[scale - 4]) + " " + k_scales[2];
}

std::string read_three_digit(int n)
{
    check_range(n, 0, 999, "three-digit number");
    // The text has no leading zeros, so its length tells the branch: 7 has one digit, 45 two, 215
    // three.
    const std::string t = std::to_string(n);
    auto digit = [&](std::size_t i) { return t[i] - '0'; };
    if (t.size() == 3) {
        std::string h = ret_Sadgan(digit(0));
        // Must come before the ones and tens cases: 215 ends in the single word for 15, not in a
        // ten and a five.
        if (digit(1) == 1) {
            return h + k_joiner + ret_chand_Dah(n % 100);
        }
        if (n % 100 == 0) {
            return h;
        }
        if (digit(1) == 0) {
            return h + k_joiner + ret_Yekan(digit(2));
        }
        if (digit(2) == 0) {
            return h + k_joiner + ret_Dahgan(digit(1));
        }
        return h + k_joiner + ret_Dahgan(digit(1)) + k_joiner + ret_Yekan(digit(2));
    }
    if (t.size() == 2) {
        if (digit(0) == 1) {
            return ret_chand_Dah(n);
        }
        if (digit(1) == 0) {
            return ret_Dahgan(digit(0));
        }
        return ret_Dahgan(digit(0)) + k_joiner + ret_Yekan(digit(1));
    }
    // Zero gets its own word here, so the amount "0" is not left empty.
    return ret_Yekan(n);
}

std::string Ragham_be_horuf(const std::string& S)
{
    const std::size_t length = S.size();
    // Tested before the digits, so a text that is too long gives the empty result even when it
    // holds other characters.
    if (length > k_max_digits) {
        return {};
    }
    if (length <= 3) {
        return read_three_digit(digits_value(S, S));
    }

    // Subtracting 1 keeps the leading group filled: 6 digits give 1 full group and a lead of 3, 7
    // digits give 2 and a lead of 1.
    const int full_groups = static_cast<int>((length - 1) / 3);
    const std::size_t lead = length - 3 * static_cast<std::size_t>(full_groups);
    // Validate the whole text first so a bad character fails wherever it stands.
    digits_value(S, S.substr(0, lead));
    for (std::size_t pos = lead; pos < length; pos += 3) {
        digits_value(S, S.substr(pos, 3));
    }

    // The leading group is written even when it is zero ("0012").
    std::string words = read_three_digit(digits_value(S, S.substr(0, lead))) + " " + ret_Rade(full_groups);
    for (int g = full_groups - 1; g >= 0; --g) {
        // With 7 digits, g = 1 starts at 7 - 6 = 1 and g = 0 at 7 - 3 = 4.
        const std::string group = S.substr(length - 3 * static_cast<std::size_t>(g + 1), 3);
        // A zero group drops its scale word and joiner too, so "1000000" is just the leading one
        // and its scale.
        if (group == "000") {
            continue;
        }
        words += k_joiner + read_three_digit(digits_value(S, group));
        if (g >= 1) {
            words += " " + ret_Rade(g);
        }
    }
    return words;
}
