/*
 * Checks reading and writing of settings files on real files in a temporary folder made for each
 * test. The tests put exact bytes on disk, work through IniFile objects, and read the bytes back,
 * so they cover both the values returned and the text left in the file. Section and key names are
 * matched without regard to case, and a write is expected on disk as soon as the call returns. A
 * failed write must throw IniError and leave the old content as it was.
 */
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so it needs a writable string, and
        // m_folder can be taken from it just after the call.
        std::string pattern = (fs::temp_directory_path() / "ini_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path file(const std::string& name = "Setting.ini") const { return m_folder / name; }

    static void put(const fs::path& path, const std::string& content)
    {
        // Binary mode keeps the line endings as given. The stream is a temporary, so the file is
        // closed and complete at the end of the statement.
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }
    // The same text with every line ending made CRLF.
    static std::string crlf(const std::string& text)
    {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }

    fs::path m_folder;
};

// Each odd line backs a check below: a key before any section, blanks around a name and its value,
// a key given twice, an empty value, and a section repeated in another case.
const std::string k_settings = "orphan=before any section\n"
                               "; a comment line\n"
                               "[Setting]\n"
                               "computer=.\\sqlexpress\n"
                               "  Title  =  گزارش مالی شرکت  \n"
                               "dbname=DZoda0\n"
                               "dbname=second spelling loses\n"
                               "empty=\n"
                               "# another comment\n"
                               "\n"
                               "[Workplace]\n"
                               "w0=دفتر مرکزی\n"
                               "d0=DZoda0\n"
                               "w1=\n"
                               "[setting]\n"
                               "late=the second section of one name is never read\n";

TEST_F(IniFileTest, ReadsWithoutRegardToCaseInBothLineEndings)
{
    for (const std::string& content : { k_settings, crlf(k_settings) }) {
        put(file(), content);
        const ini::IniFile ini(file());
        EXPECT_EQ(ini.read_string("setting", "COMPUTER"), ".\\sqlexpress");
        EXPECT_EQ(ini.read_string("SETTING", "title"), "گزارش مالی شرکت"); // inner blanks kept
        EXPECT_EQ(ini.read_string("Setting", "dbname"), "DZoda0");
        // A key with an empty value is present, so its empty text is returned and not the
        // fallback. The fallback is for a missing key or section.
        EXPECT_EQ(ini.read_string("Setting", "empty", "fallback"), "");
        // "late" stands under the second [setting]. The first section of a name is the one used,
        // just as the first dbname wins.
        EXPECT_EQ(ini.read_string("Setting", "late"), "");
        EXPECT_EQ(ini.read_string("Setting", "orphan"), "");
        EXPECT_EQ(ini.read_string("Setting", "absent"), "");
        EXPECT_EQ(ini.read_string("Setting", "absent", "526"), "526");
        EXPECT_EQ(ini.read_string("nowhere", "computer", "x"), "x");
        EXPECT_EQ(ini.read_string("workplace", "W0"), "دفتر مرکزی");
        // Keys come back in file order and in the file's spelling, and w1 is listed although its
        // value is empty.
        EXPECT_EQ(ini.section_keys("WORKPLACE"), (std::vector<std::string> { "w0", "d0", "w1" }));
        EXPECT_TRUE(ini.section_exists("workplace"));
        EXPECT_FALSE(ini.section_exists("Workplaces"));
        EXPECT_TRUE(ini.key_exists("Setting", "EMPTY"));
        EXPECT_FALSE(ini.key_exists("Setting", "late"));
    }
}

TEST_F(IniFileTest, ReadsNumbersAndFlags)
{
    // The three bytes before [s] are the UTF-8 byte order mark, which must not hide the first
    // section. "t" and "T" are one key to the reader, so the first of them is used.
    put(file(),
        "\xEF\xBB\xBF[s]\nn=12\nneg=-3\nplus=+4\nword=abc\nblank=\nhuge=99999999999\n"
        "t=true\nT=TRUE\nf=False\none=1\nzero=0\nseven=7\n");
    const ini::IniFile ini(file());
    const struct {
        // Text that is not a number gives the fallback, and so does an empty value. 99999999999
        // does not fit a 32-bit int and also gives 526, not a clipped number.
        const char* key;
        int value;
    } integers[] = { { "n", 12 }, { "neg", -3 }, { "plus", 4 }, { "word", 526 }, { "blank", 526 }, { "huge", 526 },
        { "absent", 526 } };
    for (const auto& c : integers)
        EXPECT_EQ(ini.read_integer("S", c.key, 526), c.value) << c.key;
    const struct {
        // Values that can be read are paired with the opposite fallback, so a pass cannot come
        // from the fallback. "word" is neither true nor false and is tried with both.
        const char* key;
        bool fallback;
        bool value;
    } flags[] = { { "t", false, true }, { "f", true, false }, { "one", false, true }, { "zero", true, false },
        { "seven", false, true }, { "word", true, true }, { "word", false, false }, { "absent", true, true },
        { "absent", false, false } };
    for (const auto& c : flags)
        EXPECT_EQ(ini.read_bool("s", c.key, c.fallback), c.value) << c.key;
}

TEST_F(IniFileTest, WritesKeepEveryOtherLine)
{
    const std::string before = "; workstation settings\n"
                               "[Setting]\n"
                               "Computer = .\\sqlexpress\n"
                               "cheq=5\n"
                               "\n"
                               "[Workplace]\n"
                               "w0=one\n";
    const std::string after = "; workstation settings\n"
                              "[Setting]\n"
                              "Computer = server2\n" // replaced in place, the key's spelling kept
                              "cheq=5\n"
                              "version=527\n" // a new key at the end of its section
                              "\n"
                              "[Workplace]\n"
                              "w0=one\n"
                              "[Other]\n" // a new section at the end of the file
                              "title=گزارش\n";
    // Lines that are added or replaced must take the line ending the file already uses, so the
    // whole comparison is run for both kinds.
    for (bool windows_lines : { false, true }) {
        put(file(), windows_lines ? crlf(before) : before);
        ini::IniFile ini(file());
        ini.write_string("setting", "COMPUTER", "server2");
        // The new key goes right after cheq=5, before the blank line that separates the sections.
        ini.write_integer("SETTING", "version", 527);
        ini.write_string("Other", "title", "گزارش");
        EXPECT_EQ(get(file()), windows_lines ? crlf(after) : after);
        EXPECT_EQ(ini.read_string("Other", "title"), "گزارش");
    }
}

TEST_F(IniFileTest, ErasesKeysAndSections)
{
    put(file(), "[Workplace]\nw0=a\nd0=DZoda0\nw1=b\nd1=DZoda1\n[Setting]\ntitle=t\n");
    ini::IniFile ini(file());
    EXPECT_TRUE(ini.erase_key("workplace", "W1"));
    // The key is already gone, so erasing it again reports false. Neither this nor the unknown
    // section may change the file.
    EXPECT_FALSE(ini.erase_key("workplace", "w1"));
    EXPECT_FALSE(ini.erase_key("nowhere", "w0"));
    EXPECT_EQ(get(file()), "[Workplace]\nw0=a\nd0=DZoda0\nd1=DZoda1\n[Setting]\ntitle=t\n");
    // The header goes together with its keys, and the section after it moves up untouched.
    EXPECT_TRUE(ini.erase_section("WORKPLACE"));
    EXPECT_EQ(get(file()), "[Setting]\ntitle=t\n");
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreatedOnFirstWrite)
{
    // Building the object over a missing file neither throws nor creates it; reads simply give
    // their fallbacks.
    ini::IniFile ini(file());
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.read_string("Setting", "title", "none"), "none");
    EXPECT_EQ(ini.read_integer("setting", "version", 526), 526);
    EXPECT_TRUE(ini.section_keys("Setting").empty());
    // A plain throw check would not do here, because the message has to name the file.
    try {
        ini.require_readable();
        ADD_FAILURE() << "a missing file passed";
    } catch (const ini::IniError& e) {
        EXPECT_NE(std::string(e.what()).find(file().string()), std::string::npos) << e.what();
    }

    ini.write_bool("setting", "prefix", true);
    EXPECT_TRUE(ini.exists());
    EXPECT_NO_THROW(ini.require_readable());
    // The flag is stored as 1, and the new section keeps the spelling used in the call.
    EXPECT_EQ(get(file()), "[setting]\nprefix=1\n");
}

TEST_F(IniFileTest, TwoObjectsOverOneFileAgree)
{
    // Both objects are made before the file exists, so the second one has to notice that it
    // appears.
    ini::IniFile first(file());
    const ini::IniFile second(file());
    first.write_string("Setting", "title", "a");
    EXPECT_EQ(second.read_string("setting", "TITLE"), "a");
    // The new value is as long as the old one, so a file size alone would not show that something
    // changed.
    first.write_string("Setting", "title", "b");
    EXPECT_EQ(second.read_string("setting", "title"), "b");
}

TEST_F(IniFileTest, FailuresThrowAndLeaveTheFileWhole)
{
    // A folder where the file should be: unreadable, and no write may replace it.
    fs::create_directory(file("folder.ini"));
    ini::IniFile folder(file("folder.ini"));
    EXPECT_THROW(folder.require_readable(), ini::IniError);
    EXPECT_THROW(folder.write_string("Setting", "title", "x"), ini::IniError);
    EXPECT_TRUE(fs::is_directory(file("folder.ini")));

    // A parent that is a plain file: the temporary cannot be made.
    put(file("plain"), "not a folder");
    EXPECT_THROW(ini::IniFile(file("plain") / "Setting.ini").write_string("Setting", "title", "x"), ini::IniError);

    put(file(), "[Setting]\ntitle=kept\n");
    ini::IniFile ini(file());
    // These are refused before anything is written. A line break would split the value over two
    // lines, and an "=" in a key would blur where the key ends.
    EXPECT_THROW(ini.write_string("Setting", "title", "two\nlines"), ini::IniError);
    EXPECT_THROW(ini.write_string("Setting", "a=b", "x"), ini::IniError);
    EXPECT_THROW(ini.write_string("", "title", "x"), ini::IniError);
    EXPECT_EQ(get(file()), "[Setting]\ntitle=kept\n");

    // Without permission checks (running as root) a read-only folder still accepts the write.
    if (::geteuid() == 0)
        return;
    // Without write permission on the folder no new file can be made in it, so the write has to
    // fail with the old file still in place.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(ini.write_string("Setting", "title", "lost"), ini::IniError);
    // The permission must come back before TearDown, which has to delete what is in the folder.
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_EQ(get(file()), "[Setting]\ntitle=kept\n");
    // The three entries are folder.ini, plain and Setting.ini, so no failed write has left a
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 3);
}

// What the user reads is the first line, which names the settings file (and the name at
// fault); the system's reason, when it gave one, is the second.
TEST_F(IniFileTest, FailuresOpenWithTheFileAndWhatFailed)
{
    fs::create_directory(file("folder.ini"));
    put(file("plain"), "not a folder");
    put(file(), "[Setting]\ntitle=kept\n");
    const std::string in_file = " در پرونده تنظيمات " + file().string();
    // The reason flag tells two kinds of failure apart: those from the file system carry a second
    // line, while names and values refused by the class itself have none.
    const struct {
        const char* what;
        fs::path path;
        std::function<void(ini::IniFile&)> run;
        std::string lead;
        bool reason;
    } cases[] = {
        { "missing at start", file("none.ini"), [](ini::IniFile& f) { f.require_readable(); },
          "پرونده تنظيمات " + file("none.ini").string() + " خوانده نشد", true },
        { "a folder at start", file("folder.ini"), [](ini::IniFile& f) { f.require_readable(); },
          "پرونده تنظيمات " + file("folder.ini").string() + " خوانده نشد", true },
        { "a folder on write", file("folder.ini"), [](ini::IniFile& f) { f.write_string("Setting", "title", "x"); },
          "پرونده تنظيمات " + file("folder.ini").string() + " نوشته نشد", true },
        { "under a plain file on write", file("plain") / "Setting.ini",
          [](ini::IniFile& f) { f.write_string("Setting", "title", "x"); },
          "پرونده تنظيمات " + (file("plain") / "Setting.ini").string() + " نوشته نشد", true },
        { "a value of two lines", file(), [](ini::IniFile& f) { f.write_string("Setting", "title", "two\nlines"); },
          "مقدار کليد \"title\"" + in_file + " بيش از يک سطر است", false },
        { "a key with '='", file(), [](ini::IniFile& f) { f.write_string("Setting", "a=b", "x"); },
          "نام کليد \"a=b\"" + in_file + " درست نيست", false },
        { "an empty section", file(), [](ini::IniFile& f) { f.write_string("", "title", "x"); },
          "نام بخش \"\"" + in_file + " درست نيست", false },
    };
    for (const auto& c : cases) {
        // The object is built outside the try block, so the failure being checked is the one from
        // the row's own call.
        ini::IniFile ini(c.path);
        try {
            c.run(ini);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const ini::IniError& e) {
            const std::string text = e.what();
            const auto nl = text.find('\n');
            // Without a line break, nl is npos and substr returns the whole text, so messages of
            // one line and of two are compared the same way.
            EXPECT_EQ(text.substr(0, nl), c.lead) << c.what;
            // A line break at the very end does not count as a reason; some text has to follow it.
            EXPECT_EQ(nl != std::string::npos && nl + 1 < text.size(), c.reason) << c.what << ": " << text;
        }
    }
    // Three of the rows aimed a refused write at this file, and it still holds its first content.
    EXPECT_EQ(get(file()), "[Setting]\ntitle=kept\n");
}

} // namespace
