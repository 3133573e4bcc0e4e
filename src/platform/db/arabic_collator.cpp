#include "platform/db/arabic_collator.h"

#include "platform/db/error.h"

#include <unicode/ucol.h>

#include <string>

namespace db {

namespace {

void check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status)) {
        throw DbError(ErrorKind::Other, status, std::string(what) + ": " + u_errorName(status));
    }
}

// Years, codes and numbers kept as text are ASCII digits, which the collator orders one by
// one as their bytes do: such pairs need not pay for it (an index walk by year compares
// on every step).
bool only_digits(std::string_view s)
{
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

void ArabicCollator::Closer::operator()(UCollator* c) const
{
    ucol_close(c);
}

ArabicCollator::ArabicCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    m_collator.reset(ucol_open("", &status));
    check(status, "cannot open the root collator");
    // Primary strength drops the diacritics; the case level brings case back.
    ucol_setAttribute(m_collator.get(), UCOL_STRENGTH, UCOL_PRIMARY, &status);
    ucol_setAttribute(m_collator.get(), UCOL_CASE_LEVEL, UCOL_ON, &status);
    check(status, "cannot configure the collator");
}

ArabicCollator::~ArabicCollator() = default;

int ArabicCollator::compare(std::string_view a, std::string_view b) const
{
    if (only_digits(a) && only_digits(b)) {
        const int r = a.compare(b);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto r = ucol_strcollUTF8(
        m_collator.get(), a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) {
        return a.compare(b); // malformed UTF-8: fall back to bytes
    }
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

} // namespace db
