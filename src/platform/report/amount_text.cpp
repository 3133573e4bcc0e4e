/*
 * Passes report amounts to forms::group_digits, the formatter shared with forms.
 */
#include "platform/report/amount_text.h"

#include "platform/forms/display_format.h"

namespace report {

std::string amount_text(std::int64_t value) { return forms::group_digits(value); }

}  // namespace report
