/*
 * Reads a database cell as text, whole number or real number. Each conversion tests the held types
 * in turn, and null, the one left over, gives the empty text or zero. A text is trimmed and must
 * be a number to its last character; otherwise a shared helper throws a DbError that quotes it.
 */
#include "platform/db/value.h"

#include "platform/db/error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace db {

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto blank = " \t\r\n";
    const auto b = s.find_first_not_of(blank);
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(blank) - b + 1);
}

[[noreturn]] void not_a_number(const std::string& text, std::string_view wanted)
{
    throw DbError(ErrorKind::Conversion, 0, "'" + text + "' " + std::string(wanted) + " معتبر نيست");
}

} // namespace

bool is_null(const Value& v)
{
    return std::holds_alternative<std::monostate>(v);
}

std::string to_text(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        char buf[400];
        // Fixed form never writes an exponent: 1e21 becomes 1 and 21 zeros. The longest results,
        // about 330 characters for the tiniest values, fit the buffer, so the error code needs no
        // test.
        const auto r = std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::fixed);
        return std::string(buf, r.ptr);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    return {};
}

std::int64_t to_int64(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&v)) {
        // The bound lies just below 2^63, about 9.223e18, so llround cannot overflow; NaN and
        // infinities are refused as well.
        if (!std::isfinite(*d) || std::fabs(*d) >= 9.2e18) {
            not_a_number(to_text(v), "عدد صحيح");
        }
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while the text "2.5" is
        // refused below.
        return std::llround(*d);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        auto t = trimmed(*s);
        // from_chars accepts a minus sign but no plus.
        if (!t.empty() && t.front() == '+') {
            t.remove_prefix(1);
        }
        std::int64_t out = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
        // The end pointer catches trailing characters, as in "12a", and the error code catches
        // overflow.
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
            not_a_number(*s, "عدد صحيح");
        }
        return out;
    }
    return 0;
}

double to_double(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        return static_cast<double>(*i);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        return *d;
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        auto t = trimmed(*s);
        if (!t.empty() && t.front() == '+') {
            t.remove_prefix(1);
        }
        double out = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
            not_a_number(*s, "عدد");
        }
        return out;
    }
    return 0;
}

} // namespace db
