#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace db {

// What a client program of the server said and how it ended.
struct ToolRun {
    int exit_code = -1;
    std::string output; // its standard output and error, merged
};

// Runs a program found on PATH with a fixed argument vector (never through a shell),
// its input empty; `environment` entries ("NAME=value") are added to the program's own.
ToolRun run_tool(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

} // namespace db
