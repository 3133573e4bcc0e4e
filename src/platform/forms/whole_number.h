#pragma once

namespace forms {

// The whole-number types a column stores typed numbers in.
enum class WholeNumber { SmallInt, Int, BigInt };

// The most digits a box or cell for a whole number of that type takes: any number of that
// many digits fits the type, so what the box holds always converts.
constexpr int digits_of(WholeNumber type)
{
    switch (type) {
    case WholeNumber::SmallInt: return 4;
    case WholeNumber::Int: return 9;
    case WholeNumber::BigInt: return 18;
    }
    return 0;
}

}  // namespace forms
