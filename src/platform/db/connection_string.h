#pragma once

#include <string>
#include <string_view>

namespace db {

// The keys of an ADO-style connection text that the system uses; others are ignored.
struct ConnectionString {
    std::string initial_catalog;
    std::string data_source;
    std::string user_id;
    std::string password;
    std::string integrated_security;

    bool is_embedded() const; // Data Source is ".\sqlexpress", in any case
};

// "Key=Value;Key=Value", keys matched without regard to case, blanks around them dropped.
ConnectionString parse_connection_string(std::string_view text);

} // namespace db
