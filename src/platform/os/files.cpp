#include "platform/os/files.h"

#include "platform/os/os_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace os {

namespace fs = std::filesystem;

bool file_exists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool delete_file(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(path, ec))) {
        throw OsError("cannot delete " + path.string() + ": it is a folder");
    }
    const bool removed = fs::remove(path, ec);
    if (ec) {
        throw OsError("cannot delete " + path.string() + ": " + ec.message());
    }
    return removed;
}

void copy_file(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        throw OsError("cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
    }
}

bool ensure_folder(const fs::path& folder)
{
    std::error_code ec;
    const bool created = fs::create_directories(folder, ec);
    if (ec) {
        throw OsError("cannot create the folder " + folder.string() + ": " + ec.message());
    }
    if (!fs::is_directory(folder, ec)) {
        throw OsError("not a folder: " + folder.string());
    }
    return created;
}

std::uint64_t file_number(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw OsError("cannot read " + path.string() + ": " + std::strerror(errno));
    }
    return static_cast<std::uint64_t>(st.st_ino);
}

} // namespace os
