#pragma once

#include <stdexcept>
#include <string>

namespace report {

// A report that cannot be opened, bound or laid out: the text says which report and why.
class ReportError final : public std::runtime_error {
public:
    explicit ReportError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace report
