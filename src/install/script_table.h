#pragma once

#include <string>
#include <vector>

namespace install::detail {

struct ScriptEntry {
    std::string name;   // path under sql/template without ".sql": "accounting", "old/master"
    std::string text;
};

// Every template script, compiled in from sql/template (generated source).
const std::vector<ScriptEntry>& script_table();

}  // namespace install::detail
