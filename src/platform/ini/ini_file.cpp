/*
 * Reads and edits an INI file as a list of lines, so that comments, blank lines and unrecognised
 * lines survive an edit. Nothing is cached: each call loads the file again, finds the section and
 * then the key inside it, and a write changes the lines in memory and saves them all. Reads treat
 * a file they cannot open as empty, while writes throw, because saving after a failed load would
 * lose the old content. Two overlapping writers are not coordinated: the later rename wins.
 */
#include "platform/ini/ini_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace ini {

namespace fs = std::filesystem;

// What save needs to rebuild the file beyond its lines: byte order mark, line ending and whether
// the last line was terminated. The defaults serve a file that does not exist yet.
struct IniFile::Lines {
    std::vector<std::string> text; // without their line endings
    std::string eol = "\n";
    bool bom = false;
    bool final_newline = true;
};

namespace {

constexpr std::string_view k_bom = "\xEF\xBB\xBF";

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Closes a descriptor on every way out of the write.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    // A copy would close the same descriptor a second time, by then possibly reused for another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { release(); }
    int get() const { return m_fd; }
    // Returns the result of close, so save can notice an error that a destructor would swallow.
    // m_fd becomes -1 before the close, so a second call, such as the destructor's, does nothing
    // and returns 0.
    int release()
    {
        int result = 0;
        if (m_fd >= 0) {
            result = ::close(std::exchange(m_fd, -1));
        }
        return result;
    }

private:
    int m_fd;
};

// Folds ASCII letters only, whatever the locale; bytes of other scripts must match exactly.
char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view a, std::string_view b)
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

std::string_view trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

enum class LineKind { Section, Key, Comment, Blank, Other };

// The views point into the parsed line, so they hold only while that string lives unchanged.
struct Parsed {
    LineKind kind = LineKind::Other;
    std::string_view name; // section or key name
    std::string_view value; // key value
};

Parsed parse(std::string_view line)
{
    const std::string_view t = trim(line);
    if (t.empty()) {
        return { LineKind::Blank, {}, {} };
    }
    // Tested before '=' is searched for, so "; a=b" is a comment and not a key.
    if (t.front() == ';' || t.front() == '#') {
        return { LineKind::Comment, {}, {} };
    }
    if (t.front() == '[') {
        std::string_view inside = t.substr(1);
        // Without a ']' find gives npos and the rest of the line is taken: "[main" names the
        // section main.
        inside = inside.substr(0, inside.find(']'));
        return { LineKind::Section, trim(inside), {} };
    }
    const std::size_t eq = t.find('=');
    // A line with no '=' or with nothing before it, such as "=5", is Other: it is kept in the file
    // but never found as a key.
    if (eq == std::string_view::npos || trim(t.substr(0, eq)).empty()) {
        return { LineKind::Other, {}, {} };
    }
    // The first '=' divides the line, so "a = b=c" gives the name "a" and the value "b=c".
    return { LineKind::Key, trim(t.substr(0, eq)), trim(t.substr(eq + 1)) };
}

struct Range {
    std::size_t header;
    std::size_t begin; // first line after the header
    std::size_t end; // the next header or the end of the file
};

// The first section of that name wins; a later one with the same name is not searched. Its range
// runs up to the next header of whatever name.
std::optional<Range> find_section(const std::vector<std::string>& lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed p = parse(lines[i]);
        if (p.kind != LineKind::Section || !same_name(p.name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines.size() && parse(lines[end]).kind != LineKind::Section) {
            ++end;
        }
        return Range { i, i + 1, end };
    }
    return std::nullopt;
}

std::optional<std::size_t> find_key(const std::vector<std::string>& lines, const Range& range, std::string_view key)
{
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const Parsed p = parse(lines[i]);
        if (p.kind == LineKind::Key && same_name(p.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> whole_number(std::string_view text)
{
    // std::from_chars takes a minus sign but no plus, so the plus is removed first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing text and numbers beyond int: "12 px" gives nullopt, not 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string describe_errno(int error)
{
    return std::generic_category().message(error);
}

// Blank names are refused as well as those with a forbidden character. The error carries no system
// reason.
void check_name(const fs::path& path, IniFailure what, std::string_view name, std::string_view forbidden)
{
    const bool bad = trim(name).empty() || name.find_first_of(forbidden) != std::string_view::npos;
    if (bad) {
        throw IniError(what, path, name, {});
    }
}

} // namespace

IniFile::IniFile(fs::path path)
    : m_path(std::move(path))
{
}

bool IniFile::exists() const
{
    std::error_code ec;
    return fs::is_regular_file(m_path, ec);
}

void IniFile::require_readable() const
{
    load(Load::Required);
}

// The three modes differ in failure: Lenient returns no lines for every failure, ForWrite accepts
// only a missing file, and Required throws for that too.
IniFile::Lines IniFile::load(Load mode) const
{
    const bool strict = mode != Load::Lenient;
    // A write that cannot read what it would keep is a write that fails.
    const IniFailure failure = mode == Load::ForWrite ? IniFailure::Write : IniFailure::Read;
    Lines lines;
    errno = 0;
    FilePtr file(std::fopen(m_path.c_str(), "rb"));
    if (!file) {
        // Copied at once, before another library call can overwrite errno.
        const int error = errno;
        if (error == ENOENT && mode != Load::Required) {
            return lines;
        }
        if (error == ENOENT) {
            throw IniError(failure, m_path, {}, describe_errno(error));
        }
        if (!strict) {
            return lines;
        }
        throw IniError(failure, m_path, {}, describe_errno(error));
    }
    std::string content;
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        content.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        const int error = errno;
        if (!strict) {
            // Fresh Lines, so a half-read file is not taken for the whole one.
            return Lines {};
        }
        throw IniError(failure, m_path, {}, describe_errno(error));
    }

    std::string_view rest = content;
    if (rest.starts_with(k_bom)) {
        lines.bom = true;
        rest.remove_prefix(k_bom.size());
    }
    bool eol_known = false;
    // An empty file counts as terminated, so the first line written to it gets a line ending.
    lines.final_newline = rest.empty() || rest.back() == '\n';
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        // The first line break decides the ending for the whole file; one with mixed endings is
        // made uniform by the next save.
        if (nl != std::string_view::npos && !eol_known) {
            lines.eol = line.ends_with('\r') ? "\r\n" : "\n";
            eol_known = true;
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.text.emplace_back(line);
        if (nl == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(nl + 1);
    }
    return lines;
}

void IniFile::save(const Lines& lines) const
{
    std::string content = lines.bom ? std::string(k_bom) : std::string();
    for (std::size_t i = 0; i < lines.text.size(); ++i) {
        content += lines.text[i];
        // The last line gets an ending only if the file had one there.
        if (i + 1 < lines.text.size() || lines.final_newline) {
            content += lines.eol;
        }
    }

    // Write beside the file and rename over it: a failed write leaves the old settings whole.
    std::error_code ec;
    fs::path target = m_path;
    // Renaming onto a symbolic link would replace the link itself, so the file it points to
    // becomes the target. If that cannot be resolved, the path is used as given.
    if (fs::is_symlink(fs::symlink_status(m_path, ec))) {
        target = fs::weakly_canonical(m_path, ec);
    }
    if (ec) {
        target = m_path;
    }
    // The temporary must be in the target's folder because rename does not work across file
    // systems. A bare file name has no parent, hence ".".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // The system call that failed stays beside its reason, for diagnosis.
    const auto fail = [&](const std::string& step, int error) {
        throw IniError(IniFailure::Write, m_path, {}, step + ": " + describe_errno(error));
    };

    // mkstemp writes the chosen name over the X's in temp, which the rename and unlink below rely
    // on. A failure here is outside the try, as there is no file to remove.
    Descriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        fail("mkstemp " + temp, errno);
    }
    bool renamed = false;
    try {
        struct stat old { };
        // mkstemp creates a file for its owner only, so the old file's permissions are carried
        // over; a new file gets 0644.
        const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
        if (::fchmod(fd.get(), mode) != 0) {
            fail("fchmod", errno);
        }
        std::size_t done = 0;
        while (done < content.size()) {
            // write may take only part of the data, so done advances by what was accepted; an
            // interrupted call is repeated.
            const ssize_t n = ::write(fd.get(), content.data() + done, content.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                fail("write", errno);
            }
            done += static_cast<std::size_t>(n);
        }
        // The data is pushed to storage before the rename, so the new name does not come to stand
        // for content still unwritten.
        if (::fsync(fd.get()) != 0) {
            fail("fsync", errno);
        }
        // Closed by hand, since an error reported only at close must stop the rename.
        if (fd.release() != 0) {
            fail("close", errno);
        }
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            fail("rename", errno);
        }
        renamed = true;
    } catch (...) {
        // Only the half-written temporary goes; the error itself travels on.
        if (!renamed) {
            ::unlink(temp.c_str());
        }
        throw;
    }
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const Lines lines = load(Load::Lenient);
    const auto range = find_section(lines.text, section);
    if (!range) {
        return std::string(fallback);
    }
    const auto at = find_key(lines.text, *range, key);
    if (!at) {
        return std::string(fallback);
    }
    // A key that is present with nothing after '=' gives an empty text, not the fallback. The
    // value is copied because lines ends with the function.
    return std::string(parse(lines.text[*at]).value);
}

int IniFile::read_integer(std::string_view section, std::string_view key, int fallback) const
{
    return whole_number(read_string(section, key)).value_or(fallback);
}

bool IniFile::read_bool(std::string_view section, std::string_view key, bool fallback) const
{
    // Takes true and false in either case, then a whole number, where non-zero is true; this is
    // how the "1" and "0" of write_bool come back. Another word, such as "yes", gives the
    // fallback.
    const std::string text = read_string(section, key);
    if (same_name(text, "true")) {
        return true;
    }
    if (same_name(text, "false")) {
        return false;
    }
    const auto number = whole_number(text);
    return number ? *number != 0 : fallback;
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value)
{
    // The names and the value are checked before the file is read, so a refused write leaves it
    // untouched. A ']' would end the header early, an '=' would split the key, and a line break
    // would add a line to the file.
    check_name(m_path, IniFailure::SectionName, section, "]\r\n");
    check_name(m_path, IniFailure::KeyName, key, "=\r\n");
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        throw IniError(IniFailure::ValueLines, m_path, key, {});
    }
    Lines lines = load(Load::ForWrite);
    // The value goes in as given, but parse trims it on reading, so spaces or tabs at its ends do
    // not come back.
    const std::string fresh = std::string(trim(key)) + "=" + std::string(value);
    const auto range = find_section(lines.text, section);
    if (!range) {
        lines.text.push_back("[" + std::string(trim(section)) + "]");
        lines.text.push_back(fresh);
    } else if (const auto at = find_key(lines.text, *range, key)) {
        // Keep the key's own spelling and spacing, replace only what follows '='.
        std::string& line = lines.text[*at];
        // find cannot fail here, since find_key returns only lines with an '='. In "Name = old"
        // start moves past the space, giving "Name = new".
        std::size_t start = line.find('=') + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) {
            ++start;
        }
        line = line.substr(0, start) + std::string(value);
    } else {
        // The new key follows the last key or unrecognised line, ahead of trailing blanks and
        // comments. With the header at 0, keys at 1 and 2, a blank at 3 and the next header at 4,
        // after is 2 and the key goes in at 3. A section without keys gets it right below its
        // header.
        std::size_t after = range->header;
        for (std::size_t i = range->begin; i < range->end; ++i) {
            const LineKind kind = parse(lines.text[i]).kind;
            if (kind == LineKind::Key || kind == LineKind::Other) {
                after = i;
            }
        }
        lines.text.insert(lines.text.begin() + static_cast<std::ptrdiff_t>(after + 1), fresh);
    }
    save(lines);
}

void IniFile::write_integer(std::string_view section, std::string_view key, int value)
{
    write_string(section, key, std::to_string(value));
}

void IniFile::write_bool(std::string_view section, std::string_view key, bool value)
{
    write_string(section, key, value ? "1" : "0");
}

bool IniFile::section_exists(std::string_view section) const
{
    // An unreadable file looks the same as a missing section here; require_readable tells them
    // apart.
    return find_section(load(Load::Lenient).text, section).has_value();
}

bool IniFile::key_exists(std::string_view section, std::string_view key) const
{
    const Lines lines = load(Load::Lenient);
    const auto range = find_section(lines.text, section);
    return range && find_key(lines.text, *range, key).has_value();
}

std::vector<std::string> IniFile::section_keys(std::string_view section) const
{
    const Lines lines = load(Load::Lenient);
    std::vector<std::string> keys;
    const auto range = find_section(lines.text, section);
    if (!range) {
        return keys;
    }
    for (std::size_t i = range->begin; i < range->end; ++i) {
        const Parsed p = parse(lines.text[i]);
        if (p.kind == LineKind::Key) {
            // Names keep their spelling and file order, and a repeated key is listed each time.
            keys.emplace_back(p.name);
        }
    }
    return keys;
}

bool IniFile::erase_key(std::string_view section, std::string_view key)
{
    Lines lines = load(Load::ForWrite);
    const auto range = find_section(lines.text, section);
    if (!range) {
        return false;
    }
    const auto at = find_key(lines.text, *range, key);
    if (!at) {
        // Nothing to erase means no save, so the file is not rewritten.
        return false;
    }
    // Only the first key of that name goes; a duplicate further down then becomes the one that
    // reads find.
    lines.text.erase(lines.text.begin() + static_cast<std::ptrdiff_t>(*at));
    save(lines);
    return true;
}

bool IniFile::erase_section(std::string_view section)
{
    Lines lines = load(Load::ForWrite);
    const auto range = find_section(lines.text, section);
    if (!range) {
        return false;
    }
    // Takes the header and everything up to the next one, including comments and blank lines just
    // above that next header.
    lines.text.erase(lines.text.begin() + static_cast<std::ptrdiff_t>(range->header),
        lines.text.begin() + static_cast<std::ptrdiff_t>(range->end));
    save(lines);
    return true;
}

} // namespace ini
