#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace db {

// A cell or a parameter: null, a whole number, a real number or a text (UTF-8).
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

bool is_null(const Value& v);
// Null reads as the empty text, numbers in plain decimal form.
std::string to_text(const Value& v);
// Null reads as 0; a text must hold a whole number (surrounding blanks allowed) or it
// throws DbError of kind Conversion.
std::int64_t to_int64(const Value& v);
double to_double(const Value& v);

}  // namespace db
