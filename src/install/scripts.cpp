/*
 * Finds template scripts by a linear, case-sensitive name match and returns references into the
 * shared table, which callers may keep as pointers while it lives.
 */
#include "install/scripts.h"

#include "install/script_table.h"

#include <stdexcept>

namespace install {

const std::string& script(std::string_view name) {
    for (const auto& entry : detail::script_table()) {
        if (entry.name == name)
            return entry.text;
    }
    throw std::out_of_range("no template script named \"" + std::string(name) + "\"");
}

std::vector<std::string> script_names() {
    std::vector<std::string> names;
    // The order is the table's own.
    for (const auto& entry : detail::script_table())
        names.push_back(entry.name);
    return names;
}

}  // namespace install
