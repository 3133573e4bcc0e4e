/*
 * Pins down how a Value converts to text and numbers: null becomes empty text or zero, while text
 * that is not a number raises a DbError.
 */
#include "platform/db/error.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>

namespace db {
namespace {

TEST(Value, TextAndNumberConversions)
{
    struct Case {
        Value v;
        const char* text;
    };
    // The integer is one past 2^53 in size, so a detour through double would change its last
    // digit.
    const Case texts[] = {
        { std::monostate {}, "" },
        { std::int64_t { -9007199254740993 }, "-9007199254740993" },
        { 12.0, "12" },
        { 0.1, "0.1" },
        { 1e20, "100000000000000000000" },
        { std::string("\u0631\u06CC\u0627\u0644"), "\u0631\u06CC\u0627\u0644" },
    };
    for (const auto& c : texts) {
        EXPECT_EQ(to_text(c.v), c.text);
    }

    EXPECT_EQ(to_int64(std::string(" 42 ")), 42);
    EXPECT_EQ(to_int64(std::string("-7")), -7);
    EXPECT_EQ(to_int64(std::monostate {}), 0);
    // A double is rounded, not cut off, yet the text "1.5" is refused below.
    EXPECT_EQ(to_int64(2.6), 3);
    EXPECT_DOUBLE_EQ(to_double(std::string("1.5")), 1.5);
    // Empty text is an error although null gives 0; the last entry overflows 64 bits.
    for (const char* bad : { "", "12abc", "1.5", "abc", "99999999999999999999" }) {
        try {
            to_int64(std::string(bad));
            ADD_FAILURE() << "no error for '" << bad << "'";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Conversion) << bad;
        }
    }
    EXPECT_THROW(to_double(std::string("x1")), DbError);
}

} // namespace
} // namespace db
