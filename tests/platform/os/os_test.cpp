/*
 * Runs the os calls against a real file system: finding names without regard to case, copying and
 * deleting files, making folders, wording failures and holding the instance lock. The fixture
 * gives each of its tests a new temporary folder, where touch makes files for the os calls and get
 * reads the results back. The drive tests use made-up program paths and the running executable
 * instead. The lock test also forks, since a lock has to hold against another process as well as
 * within its own.
 */
#include "platform/os/files.h"
#include "platform/os/instance_lock.h"
#include "platform/os/os_error.h"
#include "platform/os/paths.h"
#include "platform/os/program_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class OsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string;
        // afterwards it holds the name of the folder created.
        std::string pattern = (fs::temp_directory_path() / "os_test_XXXXXX").string();
        // A failure here leaves SetUp before m_root is set, and googletest then skips the test
        // body.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Parent folders are made first because opening a stream does not create them. The temporary
    // stream closes at the end of its statement, so the content is in the file before the path is
    // returned.
    fs::path touch(const fs::path& relative, const std::string& content = "") const
    {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative, std::ios::binary) << content;
        return m_root / relative;
    }
    // A file that cannot be opened reads as an empty string, because the failed stream is at its
    // end at once.
    static std::string get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    fs::path m_root;
};

TEST_F(OsTest, ResolvesNamesInAFolderWithoutRegardToCase)
{
    // The folder "both" needs a file system that tells case apart, as its two names differ in
    // nothing else.
    touch("one/setting.ini");
    touch("both/Setting.ini");
    touch("both/SETTING.INI");
    const struct {
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        { "one", "Setting.ini", "one/setting.ini" },
        { "one", "setting.ini", "one/setting.ini" },
        { "both", "SETTING.INI", "both/SETTING.INI" }, // an exact match wins
        { "both", "Setting.ini", "both/Setting.ini" },
        { "one", "other.ini", "one/other.ini" }, // nothing matches: the name as given
        { "missing", "Setting.ini", "missing/Setting.ini" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::resolve_in_folder(m_root / c.folder, c.name), m_root / c.expected) << c.folder << " " << c.name;
    }
}

TEST_F(OsTest, ResolvesEveryComponentOfAPath)
{
    // Reports is not created, so in the fourth case the first component takes its spelling from
    // disk and the rest stays as given.
    touch("zoda_VUSK/source/setting.ini");
    const struct {
        const char* relative;
        const char* expected;
    } cases[] = {
        { "Zoda_vusk/Source/Setting.ini", "zoda_VUSK/source/setting.ini" },
        { "\\zoda_vusk\\source\\Setting.ini", "zoda_VUSK/source/setting.ini" },
        { "Zoda_vusk/Source/do_update.cmd", "zoda_VUSK/source/do_update.cmd" },
        { "Zoda_vusk/Reports/mgr.rpt", "zoda_VUSK/Reports/mgr.rpt" },
        { "Zoda_vusk//Source/", "zoda_VUSK/source" },
    };
    // Backslashes count as separators, and a leading one does not lead out of m_root. Doubled and
    // trailing separators drop out of the result.
    for (const auto& c : cases)
        EXPECT_EQ(os::resolve_path(m_root, c.relative), m_root / c.expected) << c.relative;
}

TEST(ProgramDrive, IsTheFolderAboveZodaVusk)
{
    // The drive is what remains once the program, Source and Zoda_vusk are taken off the end. Dots
    // are folded first: /a/./x/../Zoda_vusk/Source/velmoran becomes /a/Zoda_vusk/Source/velmoran,
    // which gives /a.
    const struct {
        const char* program;
        const char* drive;
    } cases[] = {
        { "/home/acc/Zoda_vusk/Source/velmoran", "/home/acc" },
        { "/home/acc/ZODA_vusk/source/velmoran", "/home/acc" },
        { "/Zoda_vusk/Source/velmoran", "/" },
        { "/a/Zoda_vusk/b/Zoda_vusk/Source/velmoran", "/a/Zoda_vusk/b" }, // the innermost installation
        { "/a/./x/../Zoda_vusk/Source/velmoran", "/a" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(os::program_drive(c.program), fs::path(c.drive)) << c.program;
    // A relative program path counts from the current folder.
    EXPECT_EQ(os::program_drive("Zoda_vusk/Source/velmoran"), fs::current_path());
    // Zoda_vusk has to match as a whole component, so Zoda_vusk_old is refused, and so is a path
    // with no Source below it.
    for (const char* outside : { "/usr/bin/velmoran", "/home/Zoda_vusk_old/Source/velmoran", "/Zoda_vusk" }) {
        EXPECT_THROW(os::program_drive(outside), std::runtime_error) << outside;
    }
}

TEST(ProgramDrive, OwnPathIsThisTest)
{
    const fs::path self = os::current_executable_path();
    EXPECT_TRUE(self.is_absolute());
    // Tied to the name of the test binary: renaming the build target means changing this too.
    EXPECT_EQ(self.filename(), "platform_os_tests");
}

TEST_F(OsTest, FileOperations)
{
    const fs::path a = touch("a.kbf", "first");
    const fs::path b = touch("b.kbf", "second, longer");
    EXPECT_TRUE(os::file_exists(a));
    EXPECT_FALSE(os::file_exists(m_root));
    EXPECT_FALSE(os::file_exists(m_root / "none"));

    os::copy_file(a, b); // replaces, and leaves no tail of the longer file
    EXPECT_EQ(get(b), "first");
    EXPECT_THROW(os::copy_file(m_root / "none", b), os::OsError);
    EXPECT_THROW(os::copy_file(a, m_root / "no/folder/c"), os::OsError);

    // The result tells a removal from a file already gone; an exception is left for a removal that
    // could not be done, such as that of a folder.
    EXPECT_TRUE(os::delete_file(a));
    EXPECT_FALSE(os::file_exists(a));
    EXPECT_FALSE(os::delete_file(a));
    EXPECT_THROW(os::delete_file(m_root), os::OsError);

    // Missing parents are made in the same call, and false on the second call means the folder was
    // there already.
    EXPECT_TRUE(os::ensure_folder(m_root / "Zoda_vusk/Zoda_vusk_Backup/Enter"));
    EXPECT_FALSE(os::ensure_folder(m_root / "Zoda_vusk/Zoda_vusk_Backup/Enter"));
    EXPECT_TRUE(fs::is_directory(m_root / "Zoda_vusk/Zoda_vusk_Backup/Enter"));
    EXPECT_THROW(os::ensure_folder(b / "sub"), os::OsError);
    EXPECT_THROW(os::ensure_folder(b), os::OsError);
}

// What the user reads is the first line: what failed and where, in Persian; the system's
// reason, when it gave one, is the second.
TEST_F(OsTest, FailuresOpenWithWhatFailedAndWhere)
{
    const fs::path file = touch("plain.kbf", "x");
    const fs::path folder = m_root / "folder";
    fs::create_directory(folder);
    const fs::path missing = m_root / "none";
    // lead has to equal the whole first line, and reason says whether a second line must follow.
    // The actions capture by reference, so they run while the paths above are in scope.
    const struct {
        const char* what;
        std::function<void()> run;
        std::string lead;
        bool reason;
    } cases[] = {
        { "delete a folder", [&] { os::delete_file(folder); }, "پرونده " + folder.string() + " حذف نشد", true },
        { "copy a missing file", [&] { os::copy_file(missing, file); },
          "پرونده " + missing.string() + " در " + file.string() + " کپي نشد", true },
        { "copy onto a folder", [&] { os::copy_file(file, folder); },
          "پرونده " + file.string() + " در " + folder.string() + " کپي نشد", true },
        { "folder under a file", [&] { os::ensure_folder(file / "sub"); },
          "پوشه " + (file / "sub").string() + " ساخته نشد", true },
        { "folder where a file is", [&] { os::ensure_folder(file); }, "پوشه " + file.string() + " ساخته نشد", true },
        { "write a folder", [&] { os::write_file(folder, "x"); }, "پرونده " + folder.string() + " نوشته نشد", true },
        { "number of a missing file", [&] { os::file_number(missing); },
          "پرونده " + missing.string() + " خوانده نشد", true },
        { "lock a folder", [&] { os::InstanceLock::try_acquire(folder); },
          "قفل اجراي برنامه در پرونده " + folder.string() + " گرفته نشد", true },
        { "lock under a missing folder", [&] { os::InstanceLock::try_acquire(missing / "velmoran.lock"); },
          "قفل اجراي برنامه در پرونده " + (missing / "velmoran.lock").string() + " گرفته نشد", true },
        // Nothing under /proc can be removed, not even by root.
        { "delete a folder the system keeps", [&] { os::delete_folder("/proc/self/fdinfo"); },
          "پوشه /proc/self/fdinfo حذف نشد", true },
        { "program outside an installation", [&] { os::program_drive("/usr/bin/velmoran"); },
          "برنامه /usr/bin/velmoran در پوشه Zoda_vusk/Source نصب نشده است", false },
    };
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const os::OsError& e) {
            const std::string text = e.what();
            const auto nl = text.find('\n');
            // Without a line break nl is npos, and substr then yields the whole text.
            EXPECT_EQ(text.substr(0, nl), c.lead) << c.what;
            // At least one character must follow the break, so a bare newline at the end does not
            // count as a reason.
            EXPECT_EQ(nl != std::string::npos && nl + 1 < text.size(), c.reason) << c.what << ": " << text;
        }
    }
    // The failed copies and folder calls above must leave their sources and targets as they were.
    EXPECT_EQ(get(file), "x");
    EXPECT_TRUE(fs::is_directory(folder));
}

// The child's exit code says whether it got the lock.
int acquire_in_child(const fs::path& lock_file)
{
    const pid_t child = ::fork();
    // _exit ends the child without running the clean-up and output flushing inherited from the
    // test process. The lock it may have taken goes with the process.
    if (child == 0)
        ::_exit(os::InstanceLock::try_acquire(lock_file) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which matches neither expected answer.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(OsTest, OneInstanceAtATime)
{
    const fs::path lock_file = m_root / "velmoran.lock";
    {
        auto first = os::InstanceLock::try_acquire(lock_file);
        ASSERT_TRUE(first.has_value());
        // A second attempt by the same process must fail as well, and it reports that by an empty
        // result, not by an exception.
        EXPECT_FALSE(os::InstanceLock::try_acquire(lock_file).has_value());
        EXPECT_EQ(acquire_in_child(lock_file), 1);

        // The lock now belongs to moved, which lives to the end of this block and releases it
        // there.
        os::InstanceLock moved = std::move(*first);
        first.reset(); // the moved-from object gives nothing back
        EXPECT_FALSE(os::InstanceLock::try_acquire(lock_file).has_value());
        EXPECT_EQ(acquire_in_child(lock_file), 1);
    }
    // The child takes the free lock and exits, which frees it again for the attempt that follows.
    EXPECT_EQ(acquire_in_child(lock_file), 0);
    EXPECT_TRUE(os::InstanceLock::try_acquire(lock_file).has_value());
    EXPECT_THROW(os::InstanceLock::try_acquire(m_root / "missing/velmoran.lock"), os::OsError);
}

} // namespace
