#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ini {

// What could not be done to a settings file, for the line the user reads.
enum class IniFailure {
    Read,
    Write,
    SectionName,  // a section name that cannot stand in the file
    KeyName,      // a key name that cannot stand in the file
    ValueLines,   // a value of more than one line
};

// A settings file that cannot be read or written. The text opens with a line for the user
// that names the file (and the name or key at fault); the system's reason, when it gave one,
// follows on the next line for whoever looks into the failure.
class IniError final : public std::runtime_error {
public:
    IniError(IniFailure failure, const std::filesystem::path& file, std::string_view name, const std::string& reason);

    IniFailure failure() const { return m_failure; }

private:
    IniFailure m_failure;
};

} // namespace ini
