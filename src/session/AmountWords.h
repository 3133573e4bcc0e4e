#pragma once

#include <string>

// Amounts spelt in Persian words, as printed on vouchers and cheques.
// The data module's methods of the same names forward here.

// The amount S (decimal digits only) in words; up to 19 digits, longer texts
// give the empty text. Throws std::invalid_argument on a sign or a non-digit.
std::string Ragham_be_horuf(const std::string& S);

// Words of a whole number 0 to 999.
std::string read_three_digit(int n);

// One word of the tables: a digit 0 to 9 (ones), 1 to 9 (tens, hundreds; 0
// gives the empty text), a number 10 to 19, a scale 1 (thousand) to 6
// (milliard milliard). Anything else throws std::invalid_argument.
std::string ret_Yekan(int digit);
std::string ret_Dahgan(int digit);
std::string ret_Sadgan(int digit);
std::string ret_chand_Dah(int n);
std::string ret_Rade(int scale);
