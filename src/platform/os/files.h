#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace os {

// A regular file (or a link to one) is there.
bool file_exists(const std::filesystem::path& path);

// True when the file was there and is gone; false when there was nothing to
// delete. Throws OsError when it exists and cannot be removed.
bool delete_file(const std::filesystem::path& path);

// Copies, replacing the target when it exists. Throws OsError.
void copy_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Creates the folder and its parents as needed; true when something was created.
// Throws OsError when the path cannot become a folder.
bool ensure_folder(const std::filesystem::path& folder);

// What a folder holds of one kind (its files, or its folders), by name; nothing when
// there is no such folder. Throws OsError when it is there and cannot be read.
enum class Entries { Files, Folders };
std::vector<std::filesystem::path> entries_in(const std::filesystem::path& folder, Entries kind);

// Removes the folder and all it holds; nothing when it is not there. Throws OsError.
void delete_folder(const std::filesystem::path& folder);

// Writes the file whole, replacing what it held. Throws OsError.
void write_file(const std::filesystem::path& path, std::string_view content);

// The file system's own number of a file or folder: the same through every link and
// shared mount of it, and another for a copy. Throws OsError.
std::uint64_t file_number(const std::filesystem::path& path);

} // namespace os
