#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace install {

// The text of a template script by its name under sql/template without ".sql"
// ("accounting", "old/accounting", "demo"); throws std::out_of_range for an unknown name.
const std::string& script(std::string_view name);

// Every script name, sorted.
std::vector<std::string> script_names();

}  // namespace install
