#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace os {

// What a call of the platform set out to do, for the line the user reads.
enum class Failure {
    Delete,        // a file
    Copy,          // a file to another place
    CreateFolder,
    ReadFolder,    // the list of what a folder holds
    DeleteFolder,  // a folder with all it holds
    Read,          // a file
    Write,         // a file
    Lock,          // the one-copy lock of the program's folder
    FindProgram,   // the program's own file
    NotInstalled,  // the program's file does not lie under a Zoda_vusk folder
};

// A file-system or process call of the platform that failed. The text opens with a line for
// the user that names what failed and where; the system's reason, when it gave one, follows
// on the next line for whoever looks into the failure.
class OsError final : public std::runtime_error {
public:
    // `other` is the second place of a two-place call: the target of a copy.
    OsError(Failure failure, const std::filesystem::path& path, const std::string& reason,
            const std::filesystem::path& other = {});

    Failure failure() const { return m_failure; }

private:
    Failure m_failure;
};

// The system's own words for an error number.
std::string system_reason(int error);

} // namespace os
