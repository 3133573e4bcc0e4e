#pragma once

#include "platform/ini/ini_error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

// A settings file of sections and "key=value" lines. Section and key names
// match without regard to case; the first of several equal names wins.
// Every call reads the file afresh, so two objects over one file (the program
// opens the same file under two names) always agree. A missing file reads as
// empty; every write rewrites the file at once, keeping all other lines.
class IniFile final {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }
    bool exists() const;
    // Throws IniError naming the file when it is missing or cannot be read.
    void require_readable() const;

    std::string read_string(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    // The fallback also stands for a value that is not a whole number.
    int read_integer(std::string_view section, std::string_view key, int fallback = 0) const;
    // "1"/"true" and "0"/"false" (any case); any other whole number counts as true.
    bool read_bool(std::string_view section, std::string_view key, bool fallback = false) const;

    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, int value);
    void write_bool(std::string_view section, std::string_view key, bool value);

    bool section_exists(std::string_view section) const;
    bool key_exists(std::string_view section, std::string_view key) const;
    // Key names of the section in file order, as spelt in the file.
    std::vector<std::string> section_keys(std::string_view section) const;
    // Removes the key's line; true when there was one.
    bool erase_key(std::string_view section, std::string_view key);
    // Removes the section's header and every line up to the next section.
    bool erase_section(std::string_view section);

private:
    struct Lines;
    // Reads give way on an unreadable file; a write must not overwrite what it could not read.
    enum class Load { Lenient, ForWrite, Required };
    Lines load(Load mode) const;
    void save(const Lines& lines) const;

    std::filesystem::path m_path;
};

} // namespace ini
