#pragma once

#include "platform/text/reason.h"

#include <stdexcept>
#include <string>

namespace report {

// The line the user reads first when a report cannot be made.
inline constexpr const char* kReportFailed = "گزارش آماده نشد";

// A report that cannot be opened, bound, laid out or put on its pages. The text opens with
// the user's line; which report and why follow on the next, for whoever mends the layout.
class ReportError final : public std::runtime_error {
public:
    explicit ReportError(const std::string& why) : std::runtime_error(text::with_reason(kReportFailed, why)) {}
};

}  // namespace report
