#include "vouchers/AttachmentFolders.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/ShamsiDate.h"
#include "vouchers/MaintenanceTexts.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace vouchers {

namespace {

constexpr const char* kSetAside = "set-aside";
constexpr const char* kStagePrefix = ".moving-";
// Names the attachment folder of one installation, so that a workstation carries out the
// moves written for its own folders and not those of a workstation with folders of its own.
constexpr const char* kFolderName = ".folder-id";

// The book's phases of one change: written, every folder gathered out of the numbers into
// the change's stage, every folder placed at its new number.
enum Phase { Written = 0, Gathered = 1, Placed = 2 };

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

std::string random_hex(int digits)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    while (static_cast<int>(out.size()) < digits) {
        for (unsigned v = device(), i = 0; i < 8 && static_cast<int>(out.size()) < digits; ++i, v >>= 4)
            out += hex[v & 0xf];
    }
    return out;
}

fs::path attachments_root(const fs::path& drive) { return os::resolve_path(drive, "Zoda_vusk/Attachments"); }

// The folder's name, as long as it is the folder that was named: a workstation set up from
// a copy of another's program folder names its own folder anew.
std::optional<std::string> folder_name_of(const fs::path& root)
{
    std::ifstream in(root / kFolderName);
    std::string name;
    std::uint64_t number = 0;
    if (!(in >> name >> number) || number != os::file_number(root)) return std::nullopt;
    return name;
}

std::string own_folder_name(const fs::path& root)
{
    if (auto name = folder_name_of(root)) return *name;
    const fs::path marker = root / kFolderName;
    const bool copied = there(marker);
    const fs::path draft = root / (std::string(kFolderName) + "-" + random_hex(8));
    os::write_file(draft, random_hex(32) + ' ' + std::to_string(os::file_number(root)) + '\n');
    // The name is written whole before it counts; of two workstations naming a shared folder
    // at the same moment the first link wins.
    std::error_code ec;
    if (copied) {
        fs::rename(draft, marker, ec);
    } else {
        fs::create_hard_link(draft, marker, ec);
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    if (auto written = folder_name_of(root)) return *written;
    throw std::runtime_error(std::string(maint_tx::kAttachFolderNotReady) + "\n" + root.string()
                             + (ec ? "\n" + ec.message() : std::string()));
}

std::int64_t changes_pending(db::Connection& book, const std::string& root)
{
    db::Query q(book);
    q.sql().add("select count(*) from \"attachment_moves\" where \"root\" = :r");
    q.param("r") = root;
    q.open();
    return q.field(0).as_integer();
}

// The folders of one year, moved with plain renames, each of which either happens whole or
// not at all; each pass below may be run again after a kill and ends where a whole run would.
class YearFolders final {
public:
    YearFolders(fs::path year, std::vector<std::string>& unmoved)
        : m_year(std::move(year))
        , m_unmoved(unmoved)
    {
    }

    const fs::path& year() const { return m_year; }
    fs::path of(std::int64_t number) const { return m_year / std::to_string(number); }

    // Out of the numbers: what is set aside, the joined files, and every folder that takes
    // a new number, into the stage; then whatever still sits on a new number, which no
    // voucher owns. Only the join puts anything into a numbered folder, and it ends before
    // the first folder leaves, so a pass run again finds done what it did.
    void gather(const fs::path& stage, const std::vector<FolderMoves::Step>& steps)
    {
        for (const auto& s : steps)
            if (s.kind == FolderMoves::Kind::SetAside) set_aside(of(s.was));
        for (const auto& s : steps)
            if (s.kind == FolderMoves::Kind::Join) join(s.was, s.becomes);
        if (!make_folder(stage)) {
            for (const auto& s : steps)
                if (s.kind == FolderMoves::Kind::Renumber && there(of(s.was))) m_unmoved.push_back(of(s.was).string());
            return;
        }
        for (const auto& s : steps) {
            if (s.kind != FolderMoves::Kind::Renumber || !there(of(s.was))) continue;
            if (!move(of(s.was), stage / std::to_string(s.becomes))) m_unmoved.push_back(of(s.was).string());
        }
        for (const auto& s : steps)
            if (s.kind == FolderMoves::Kind::Renumber) set_aside(of(s.becomes));
    }

    // From the stage to the new numbers. What cannot reach its number is set aside rather
    // than left in the stage, which goes once empty.
    void place(const fs::path& stage, const std::vector<FolderMoves::Step>& steps)
    {
        for (const auto& s : steps) {
            if (s.kind != FolderMoves::Kind::Renumber) continue;
            const fs::path held = stage / std::to_string(s.becomes);
            if (!there(held)) continue;
            const fs::path to = of(s.becomes);
            if (set_aside(to) && move(held, to)) continue;
            if (!set_aside(held)) continue;
            m_unmoved.push_back(last_set_aside.string());
        }
    }

    void clear(const fs::path& stage)
    {
        if (!there(stage)) return;
        for (const auto& left : entries_of(stage))
            if (set_aside(left)) m_unmoved.push_back(last_set_aside.string());
        std::error_code ec;
        fs::remove(stage, ec);
        if (there(stage)) m_unmoved.push_back(stage.string());
    }

private:
    bool move(const fs::path& from, const fs::path& to)
    {
        std::error_code ec;
        fs::rename(from, to, ec);
        return !ec;
    }

    fs::path free_place(const fs::path& folder, const std::string& stem, const std::string& tail) const
    {
        fs::path place = folder / (stem + tail);
        for (int n = 2; there(place); ++n) place = folder / (stem + "-" + std::to_string(n) + tail);
        return place;
    }

    bool set_aside(const fs::path& folder)
    {
        if (!there(folder)) return true;
        const fs::path aside = m_year / kSetAside;
        const fs::path place = free_place(aside, folder.filename().string(), "");
        if (make_folder(aside) && move(folder, place)) {
            last_set_aside = place;
            return true;
        }
        m_unmoved.push_back(folder.string());
        return false;
    }

    void join(std::int64_t other, std::int64_t into)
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

    fs::path m_year;
    std::vector<std::string>& m_unmoved;
    fs::path last_set_aside;
};

struct Change {
    std::string stage;
    std::string year;
    std::vector<FolderMoves::Step> steps;
};

std::vector<Change> changes_of(db::Connection& book, const std::string& root)
{
    db::Query q(book);
    q.sql().add("select \"stage\", \"syear\", \"kind\", \"was\", \"becomes\" from \"attachment_moves\"");
    q.sql().add("where \"root\" = :r order by \"id\"");
    q.param("r") = root;
    q.open();
    std::vector<Change> out;
    std::map<std::string, std::size_t> index;
    for (q.first(); !q.eof(); q.next()) {
        const std::string stage = q.field(0).as_string();
        auto [at, added] = index.try_emplace(stage, out.size());
        if (added) out.push_back({ stage, q.field(1).as_string(), {} });
        out[at->second].steps.push_back({ static_cast<FolderMoves::Kind>(q.field(2).as_integer()),
            q.field(3).as_integer(), q.field(4).as_integer() });
    }
    return out;
}

// -1 once another workstation sharing the folders has finished the change.
int phase_of(db::Connection& book, const std::string& stage)
{
    db::Query q(book);
    q.sql().add("select coalesce(max(\"phase\"), -1) from \"attachment_moves\" where \"stage\" = :s");
    q.param("s") = stage;
    q.open();
    return static_cast<int>(q.field(0).as_integer());
}

void run(db::Connection& book, const std::string& sql, const std::string& stage, std::optional<int> phase = {})
{
    db::Query q(book);
    q.sql().add(sql);
    q.param("s") = stage;
    if (phase) q.param("p") = static_cast<std::int64_t>(*phase);
    q.exec_sql();
}

// Each pass runs inside a transaction of the book, whose write lock keeps a workstation that
// shares the folders from moving them at the same time; the book notes the pass only when
// it is done, and a kill in between has the pass run again.
void finish(db::Connection& book, const fs::path& drive, const Change& change, std::vector<std::string>& unmoved)
{
    YearFolders folders(attachments_of_year(drive, change.year), unmoved);
    const fs::path stage = folders.year() / change.stage;
    for (;;) {
        db::Transaction unit(book);
        const int phase = phase_of(book, change.stage);
        if (phase < 0) return;
        if (phase == Placed) {
            folders.clear(stage);
            run(book, "delete from \"attachment_moves\" where \"stage\" = :s", change.stage);
            unit.commit();
            return;
        }
        if (phase == Written && is_folder(folders.year())) folders.gather(stage, change.steps);
        if (phase == Gathered) folders.place(stage, change.steps);
        run(book, "update \"attachment_moves\" set \"phase\" = :p where \"stage\" = :s", change.stage, phase + 1);
        unit.commit();
    }
}

}  // namespace

fs::path attachments_of_year(const fs::path& drive, const std::string& year)
{
    return attachments_root(drive) / four_digit_year(year);
}

void FolderMoves::set_aside(std::int64_t number) { m_steps.push_back({ Kind::SetAside, number, 0 }); }

void FolderMoves::join(std::int64_t other, std::int64_t into) { m_steps.push_back({ Kind::Join, other, into }); }

void FolderMoves::renumber(const NumberChanges& changes)
{
    for (const auto& [was, becomes] : changes) m_steps.push_back({ Kind::Renumber, was, becomes });
}

void FolderMoves::record(db::Connection& book, const fs::path& drive, const std::string& year) const
{
    if (m_steps.empty()) return;
    const fs::path folder = attachments_of_year(drive, year);
    if (!is_folder(folder)) return;
    const std::string root = own_folder_name(folder.parent_path());
    // The folders as they stand say which moves matter, unless an earlier change is still to
    // be carried out on them: then every move is written, and each finds at its turn whether
    // it has anything to move.
    std::vector<Step> steps = m_steps;
    if (changes_pending(book, root) == 0) {
        std::set<std::string> names;
        for (const auto& entry : entries_of(folder)) names.insert(entry.filename().string());
        auto held = [&](std::int64_t n) { return names.count(std::to_string(n)) > 0; };
        std::erase_if(steps, [&](const Step& s) {
            return s.kind == Kind::Renumber ? !held(s.was) && !held(s.becomes) : !held(s.was);
        });
    }
    if (steps.empty()) return;
    const std::string stage = kStagePrefix + random_hex(16);
    constexpr std::size_t batch = 200;
    for (std::size_t from = 0; from < steps.size(); from += batch) {
        const std::size_t to = std::min(steps.size(), from + batch);
        std::string sql = "insert into \"attachment_moves\" (\"root\", \"syear\", \"stage\", \"phase\", \"kind\", \"was\","
                          " \"becomes\") values ";
        for (std::size_t i = from; i < to; ++i) {
            const std::string n = std::to_string(i - from);
            sql += std::string(i == from ? "" : ", ") + "(:r, :y, :s, 0, :k" + n + ", :w" + n + ", :b" + n + ")";
        }
        db::Query q(book);
        q.sql().add(sql);
        q.param("r") = root;
        q.param("y") = year;
        q.param("s") = stage;
        for (std::size_t i = from; i < to; ++i) {
            const std::string n = std::to_string(i - from);
            q.param("k" + n) = static_cast<std::int64_t>(steps[i].kind);
            q.param("w" + n) = steps[i].was;
            q.param("b" + n) = steps[i].becomes;
        }
        q.exec_sql();
    }
}

std::vector<std::string> finish_folder_moves(db::Connection& book, const fs::path& drive)
{
    std::vector<std::string> unmoved;
    const auto root = folder_name_of(attachments_root(drive));
    if (!root) return unmoved;
    for (const auto& change : changes_of(book, *root)) finish(book, drive, change, unmoved);
    return unmoved;
}

std::string unmoved_message(const std::vector<std::string>& unmoved)
{
    if (unmoved.empty()) return {};
    std::string text = maint_tx::kAttachUnmoved;
    for (const auto& place : unmoved) text += "\n" + place;
    return text;
}

}  // namespace vouchers
