/*
 * Cuts a connection text at each semicolon and then at the first equals sign, and fills the
 * settings whose keys it knows. A repeated key keeps its last value.
 */
#include "platform/db/connection_string.h"

#include "platform/db/connection.h"
#include "platform/os/paths.h"

namespace db {

namespace {

std::string_view trimmed(std::string_view s)
{
    // A text of blanks alone gives an empty view.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

} // namespace

bool ConnectionString::is_embedded() const
{
    return os::iequals(data_source, embedded_server);
}

ConnectionString parse_connection_string(std::string_view text)
{
    ConnectionString out;
    while (!text.empty()) {
        const auto end = text.find(';');
        const auto item = text.substr(0, end);
        // The last item has no semicolon after it; emptying the text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto eq = item.find('=');
        // Empty items, as between two semicolons, are skipped here too.
        if (eq == std::string_view::npos) {
            continue;
        }
        const auto key = trimmed(item.substr(0, eq));
        // Later equals signs stay in the value: "Password=a=b" gives "a=b".
        const std::string value(trimmed(item.substr(eq + 1)));
        if (os::iequals(key, "Initial Catalog")) {
            out.initial_catalog = value;
        } else if (os::iequals(key, "Data Source")) {
            out.data_source = value;
        } else if (os::iequals(key, "User ID")) {
            out.user_id = value;
        } else if (os::iequals(key, "Password")) {
            out.password = value;
        } else if (os::iequals(key, "Integrated Security")) {
            out.integrated_security = value;
        }
    }
    return out;
}

} // namespace db
