#include "vouchers/AttachmentFolders.h"

#include "platform/os/paths.h"
#include "session/ShamsiDate.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace vouchers {

namespace {

constexpr const char* kSetAside = "set-aside";
constexpr const char* kStage = ".renumbering";

bool there(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool is_folder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool make_folder(const fs::path& p)
{
    std::error_code ec;
    fs::create_directories(p, ec);
    return !ec && is_folder(p);
}

std::vector<fs::path> entries_of(const fs::path& folder)
{
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

fs::path attachments_of_year(const fs::path& drive, const std::string& year)
{
    return os::resolve_path(drive, "Zoda_vusk/Attachments") / four_digit_year(year);
}

AttachmentFolders::AttachmentFolders(fs::path year_folder)
    : m_year(std::move(year_folder))
{
}

fs::path AttachmentFolders::of(std::int64_t number) const { return m_year / std::to_string(number); }

bool AttachmentFolders::move(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

fs::path AttachmentFolders::free_place(const fs::path& folder, const std::string& stem, const std::string& tail) const
{
    fs::path place = folder / (stem + tail);
    for (int n = 2; there(place); ++n) place = folder / (stem + "-" + std::to_string(n) + tail);
    return place;
}

bool AttachmentFolders::set_aside(const fs::path& folder)
{
    if (!there(folder)) return true;
    const fs::path aside = m_year / kSetAside;
    if (make_folder(aside) && move(folder, free_place(aside, folder.filename().string(), ""))) return true;
    m_unmoved.push_back(folder.string());
    return false;
}

void AttachmentFolders::set_aside(std::int64_t number) { set_aside(of(number)); }

void AttachmentFolders::join(std::int64_t other, std::int64_t into)
{
    const fs::path from = of(other);
    if (!is_folder(from)) return;
    const fs::path to = of(into);
    if (make_folder(to))
        for (const auto& entry : entries_of(from)) {
            fs::path target = to / entry.filename();
            if (there(target))
                target = free_place(to, entry.stem().string() + " (" + std::to_string(other) + ")",
                    entry.extension().string());
            move(entry, target);
        }
    std::error_code ec;
    if (fs::is_empty(from, ec) && !ec) {
        fs::remove(from, ec);
        return;
    }
    // What stayed behind must not be shown by the voucher that takes the number next.
    const fs::path aside = m_year / kSetAside;
    const fs::path place = free_place(aside, from.filename().string(), "");
    const std::vector<fs::path> left = entries_of(from);
    const bool moved = make_folder(aside) && move(from, place);
    for (const auto& entry : left) m_unmoved.push_back((moved ? place / entry.filename() : entry).string());
}

void AttachmentFolders::renumber(const NumberChanges& changes)
{
    if (changes.empty() || !is_folder(m_year)) return;
    const fs::path stage = free_place(m_year, kStage, "");
    if (!make_folder(stage)) {
        for (const auto& [was, becomes] : changes)
            if (there(of(was))) m_unmoved.push_back(of(was).string());
        return;
    }
    std::vector<std::pair<fs::path, std::int64_t>> staged;
    for (const auto& [was, becomes] : changes) {
        const fs::path from = of(was);
        if (!there(from)) continue;
        const fs::path held = stage / std::to_string(becomes);
        if (move(from, held)) staged.emplace_back(held, becomes);
        else m_unmoved.push_back(from.string());
    }
    for (const auto& [held, becomes] : staged) {
        const fs::path to = of(becomes);
        if (!set_aside(to) || !move(held, to)) m_unmoved.push_back(held.string());
    }
    std::error_code ec;
    fs::remove(stage, ec);   // only when empty: what is left in it is named in unmoved()
}

}  // namespace vouchers
