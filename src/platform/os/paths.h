#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// Names of the program's own files match without regard to case, as on the
// system the installations come from: the existing entry of `folder` whose name
// equals `name` under ASCII case folding (an exact match wins), else folder/name.
std::filesystem::path resolve_in_folder(const std::filesystem::path& folder, std::string_view name);

// Every component of `relative` ("Zoda_vusk/Source/Setting.ini"; '\' also
// separates, so the system's own "\zoda_vusk\source" works) resolved in turn
// under `root` with resolve_in_folder; missing components keep their spelling.
std::filesystem::path resolve_path(const std::filesystem::path& root, std::string_view relative);

// True when both texts are equal under ASCII case folding.
bool iequals(std::string_view a, std::string_view b);
// The text with its ASCII letters in lower case.
std::string lower_ascii(std::string_view text);

} // namespace os
