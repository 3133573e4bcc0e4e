/*
 * Finds files whose spelling on disk may differ in case from the name asked for. resolve_path cuts
 * a relative path into components and passes each to resolve_in_folder, feeding the folder found
 * so far into the next step. Nothing here throws for a missing entry: the asked spelling is kept.
 */
#include "platform/os/paths.h"

#include <optional>
#include <system_error>

namespace os {

namespace {

// Works on single bytes without the locale, so the bytes of multi-byte UTF-8 letters pass
// unchanged.
char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string lower_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = fold(c);
    }
    return out;
}

bool iequals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

std::filesystem::path resolve_in_folder(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    fs::path exact = folder / fs::path(std::string(name));
    std::error_code ec;
    // symlink_status lets a dangling link count as an existing entry. A hit here also spares the
    // folder scan.
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact;
    }

    // An unreadable or missing folder simply has no matching entry.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) {
        return exact;
    }
    std::optional<fs::path> best;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        std::string entry = it->path().filename().string();
        if (!iequals(entry, name)) {
            continue;
        }
        // Several spellings in one folder: take the smallest, so the choice is stable.
        if (!best || entry < best->filename().string()) {
            best = folder / entry;
        }
    }
    return best ? *best : exact;
}

// For "\zoda_vusk\source" the first part is empty and skipped, so the path stays under root; then
// come "zoda_vusk" (1 to 9) and "source" (11 to 16). With no separator left, pos becomes 18, past
// the size of 17, and the loop ends.
std::filesystem::path resolve_path(const std::filesystem::path& root, std::string_view relative)
{
    std::filesystem::path result = root;
    std::size_t pos = 0;
    while (pos <= relative.size()) {
        std::size_t slash = relative.find_first_of("/\\", pos);
        if (slash == std::string_view::npos) {
            slash = relative.size();
        }
        std::string_view part = relative.substr(pos, slash - pos);
        if (part.empty() || part == ".") {
            // Doubled or trailing separators add nothing.
        } else if (part == "..") {
            // Goes up by text alone, without asking the disk where a link leads.
            result = result.parent_path();
        } else {
            result = resolve_in_folder(result, part);
        }
        pos = slash + 1;
    }
    return result;
}

} // namespace os
