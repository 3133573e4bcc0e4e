/*
 * Finds the running program's file and derives from its path the folder the installation lies in.
 * Only the path's text decides; the disk is not searched.
 */
#include "platform/os/program_location.h"

#include "platform/os/os_error.h"
#include "platform/os/paths.h"

#include <system_error>
#include <vector>

namespace os {

namespace fs = std::filesystem;

fs::path current_executable_path()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw OsError(Failure::FindProgram, "/proc/self/exe", ec.message());
    }
    return self;
}

// For /mnt/d/Zoda_vusk/Source/app the scan runs back from "Source", meets "Zoda_vusk" and joins
// the parts before it into /mnt/d.
fs::path program_drive(const fs::path& program_path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(program_path, ec);
    if (ec) {
        absolute = program_path;
    }
    // Normalised first, so a Zoda_vusk cancelled by ".." does not count; the program's own file
    // name is dropped too.
    const fs::path folder = absolute.lexically_normal().parent_path();

    // The innermost Zoda_vusk counts: the nearest one is the installation the program runs from.
    std::vector<fs::path> parts(folder.begin(), folder.end());
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!iequals(parts[i].string(), "Zoda_vusk")) {
            continue;
        }
        fs::path drive;
        for (std::size_t j = 0; j < i; ++j) {
            drive /= parts[j];
        }
        return drive;
    }
    throw OsError(Failure::NotInstalled, program_path, {});
}

} // namespace os
