#pragma once

#include <filesystem>

namespace os {

// The program's own file, from /proc/self/exe. Throws OsError.
std::filesystem::path current_executable_path();

// The folder that holds Zoda_vusk/ (any case), taken from the program's path
// (the program lives in <drive>/Zoda_vusk/Source/). Throws OsError when the
// program does not live under such a folder.
std::filesystem::path program_drive(const std::filesystem::path& program_path);

} // namespace os
