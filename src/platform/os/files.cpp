/*
 * Wraps file-system calls so that a failure surfaces as an OsError naming the path and, where
 * known, the system's reason. The functions share no state. The std::filesystem calls fill an
 * error_code instead of throwing; it is then turned into an OsError or, for a question such as
 * file_exists, read as "no".
 */
#include "platform/os/files.h"

#include "platform/os/os_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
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
    // fs::remove would also take an empty folder, so folders are refused first. symlink_status
    // does not follow links, so a link to a folder is removed as a link.
    if (fs::is_directory(fs::symlink_status(path, ec))) {
        throw OsError(Failure::Delete, path, system_reason(EISDIR));
    }
    const bool removed = fs::remove(path, ec);
    if (ec) {
        throw OsError(Failure::Delete, path, ec.message());
    }
    return removed;
}

void copy_file(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        throw OsError(Failure::Copy, from, ec.message(), to);
    }
}

bool ensure_folder(const fs::path& folder)
{
    std::error_code ec;
    const bool created = fs::create_directories(folder, ec);
    if (ec) {
        throw OsError(Failure::CreateFolder, folder, ec.message());
    }
    // No error and nothing created can also mean that the path was there already, so check that it
    // is a folder.
    if (!fs::is_directory(folder, ec)) {
        throw OsError(Failure::CreateFolder, folder, system_reason(ENOTDIR));
    }
    return created;
}

std::vector<fs::path> entries_in(const fs::path& folder, Entries kind)
{
    std::vector<fs::path> entries;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so that an entry whose type cannot be read is skipped and does not end
        // the walk through ec.
        std::error_code type_ec;
        if (kind == Entries::Folders ? it->is_directory(type_ec) : it->is_regular_file(type_ec))
            entries.push_back(it->path());
    }
    if (ec) {
        throw OsError(Failure::ReadFolder, folder, ec.message());
    }
    return entries;
}

void delete_folder(const fs::path& folder)
{
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) {
        throw OsError(Failure::DeleteFolder, folder, ec.message());
    }
}

void write_file(const fs::path& path, std::string_view content)
{
    // Cleared so that a number left by an earlier call is not reported as the reason; 0 below
    // means none is known.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushed here because an error met while the destructor closes the stream would go unseen.
    if (!out.flush()) {
        const int error = errno;
        throw OsError(Failure::Write, path, error != 0 ? system_reason(error) : std::string());
    }
}

std::uint64_t file_number(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw OsError(Failure::Read, path, system_reason(errno));
    }
    return static_cast<std::uint64_t>(st.st_ino);
}

} // namespace os
