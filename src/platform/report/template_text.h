#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// The names a template text refers to as {name}, in order.
std::vector<std::string> placeholders(std::string_view text);
// The text with every {name} replaced by lookup(name); a name lookup cannot resolve
// is left to the caller to report (the lookup throws).
std::string fill_template(std::string_view text, const std::function<std::string(const std::string&)>& lookup);

}  // namespace report
