#include "program_fixture.h"

#include "platform/db/connection.h"
#include "session/ShamsiDate.h"
#include "vouchers/AttachmentFolders.h"
#include "vouchers/VoucherNumbers.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/ChangeSno_Unit.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test_support::Rows;

// One run of the maintenance driver over the installation, its output read line by line.
class Driver final {
public:
    Driver(const fs::path& program, unsigned seed)
    {
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        std::string driver = VELMORAN_CRASH_DRIVER;
        std::string program_arg = program.string();
        std::string seed_arg = std::to_string(seed);
        char* argv[] = { driver.data(), program_arg.data(), seed_arg.data(), nullptr };
        const int spawned = posix_spawn(&m_pid, driver.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
        if (spawned != 0) throw std::runtime_error("cannot start " + driver);
    }
    ~Driver()
    {
        if (m_pid > 0) kill();
        ::close(m_out);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The next line it wrote; nothing once it has ended (or said nothing for a minute).
    std::optional<std::string> line()
    {
        for (;;) {
            if (const auto end = m_buffer.find('\n'); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            pollfd p { m_out, POLLIN, 0 };
            if (::poll(&p, 1, 60'000) <= 0) return std::nullopt;
            char chunk[256];
            const ssize_t got = ::read(m_out, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // SIGKILL, as a power cut or the task manager would; false when it had ended already.
    bool kill()
    {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

// A book of 50 vouchers dated out of their numbers' order, each with an attachment folder
// of two files that name it; the program is then left to the driver.
class CrashTest : public test_support::ProgramTest {
protected:
    static constexpr int kVouchers = 50;

    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
        start();
        year = prog->frmMain.strCurrentYear;
        drive = prog->frmPass.strDrive;
        std::vector<std::string> dates;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 28; ++d) dates.push_back(two(m) + "/" + two(d));
        std::shuffle(dates.begin(), dates.end(), std::mt19937(7));
        for (int n = 1; n <= kVouchers; ++n) {
            const std::string s = std::to_string(n);
            exec("insert into \"hs\" values (" + s + ", '" + year + "/" + dates[n] + "', 0, '', 0, 'v" + s + "', '" + year
                 + "', '', 'بلي', '', 0, " + s + ")");
            struct Line {
                int bed, bes, rno;
            };
            for (const Line l : { Line { 100, 0, 1 }, Line { 0, 100, 2 } })
                exec(test_support::insert_line_values + s + ", 1111, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'v" + s + "', "
                     + std::to_string(l.bed) + ", " + std::to_string(l.bes) + ", '" + year + "', '  /  /  ', "
                     + std::to_string(l.rno) + ", '', '', '', '')");
            const fs::path folder = attachments() / s;
            fs::create_directories(folder);
            for (const auto& [name, content] : own(n)) std::ofstream(folder / name) << content;
        }
        stop();
    }

    static std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    void exec(const std::string& sql) { test_support::exec(prog->dmHoruf.ADOConnection, sql); }
    fs::path attachments() const { return fs::path(drive) / "Zoda_vusk" / "Attachments" / four_digit_year(year); }

    using Files = std::set<std::pair<std::string, std::string>>;
    static Files own(int n)
    {
        const std::string v = "v" + std::to_string(n);
        return { { v + ".txt", v }, { "scan.pdf", v } };
    }
    static Files files_in(const fs::path& folder)
    {
        Files out;
        for (const auto& f : fs::directory_iterator(folder)) {
            std::ifstream in(f.path());
            out.insert({ f.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}) });
        }
        return out;
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(attachments())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A swap of two vouchers committed with its folder moves written down, by a program that
    // was gone before it moved a folder, as a kill right after the commit leaves it.
    void swap_written(std::int64_t a, std::int64_t b)
    {
        test_support::Catalogue other(data_folder(), "DZoda");
        auto& book = other.connection();
        const vouchers::NumberChanges swap = { { a, b }, { b, a } };
        db::Transaction unit(book);
        vouchers::renumber_vouchers(book, year, swap);
        vouchers::FolderMoves moves;
        moves.renumber(swap);
        moves.record(book, drive, year);
        unit.commit();
    }
    // Whose files each number's folder holds, in number order.
    static std::vector<int> owners_of(const fs::path& folders)
    {
        std::vector<int> out;
        for (int n = 1; n <= kVouchers; ++n) {
            const auto files = files_in(folders / std::to_string(n));
            out.push_back(files.empty() ? 0 : std::stoi(files.begin()->second.substr(1)));
        }
        return out;
    }
    // Whose files each number's voucher should show.
    std::vector<int> vouchers_of_book()
    {
        test_support::Catalogue book(data_folder(), "DZoda");
        std::vector<int> out;
        for (const auto& h : book.rows("select \"sdes\" from \"hs\" where \"syear\" = '" + year + "' order by \"s#\""))
            out.push_back(std::stoi(h[0].substr(1)));
        return out;
    }
    std::int64_t moves_written()
    {
        test_support::Catalogue book(data_folder(), "DZoda");
        return std::stoll(book.rows("select count(*) from \"attachment_moves\"")[0][0]);
    }

    std::string year;
    std::string drive;
};

}  // namespace

TEST_F(CrashTest, KilledAtAnyMomentTheNextStartPutsEveryFolderWithItsVoucher)
{
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 pick(seed);
    // A moment within a share of a span, as a fraction from and to.
    auto within = [&](Clock::duration span, double from, double to) {
        const double share = from + (to - from) * std::uniform_real_distribution<>(0, 1)(pick);
        return std::chrono::duration_cast<Clock::duration>(span * share);
    };
    Clock::duration start_time = std::chrono::milliseconds(200);
    std::optional<Clock::duration> command_time;
    // At least 25 kills, and as many more as it takes for three of them to catch folders
    // still to move; on a loaded machine the moves may slip past most kills, and one caught
    // is the least that proves anything.
    int left_unfinished = 0;
    int kill = 0;
    for (; kill < 25 || (left_unfinished < 3 && kill < 80); ++kill) {
        Driver driver(program_path(), pick());
        const auto spawned = Clock::now();
        if (kill % 5 == 4) {
            // While the start finishes what the last kill left.
            std::this_thread::sleep_for(within(start_time, 0, 1));
        } else {
            ASSERT_EQ(driver.line(), "ready") << "kill " << kill;
            start_time = Clock::now() - spawned;
            for (int commands = static_cast<int>(pick() % 2) + (command_time ? 0 : 1); commands > 0; --commands) {
                const auto before = Clock::now();
                ASSERT_EQ(driver.line(), "done") << "kill " << kill;
                const auto took = Clock::now() - before;
                command_time = command_time ? (*command_time * 3 + took) / 4 : took;
            }
            // Every other kill late in the command, after its commit, where its folders move.
            std::this_thread::sleep_for(kill % 2 ? within(*command_time, 0.6, 0.9) : within(*command_time, 0, 1));
        }
        ASSERT_TRUE(driver.kill()) << "the driver ended of itself before kill " << kill;
        if (moves_written() > 0) ++left_unfinished;
    }
    EXPECT_GE(left_unfinished, 1);
    std::cout << left_unfinished << " of " << kill << " kills left folders still to move" << std::endl;

    start();
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    EXPECT_TRUE(services.message_texts().empty()) << services.message_texts().front();
    const Rows headers = test_support::rows(prog->dmHoruf.ADOConnection,
        "select \"s#\", \"sdes\" from \"hs\" where \"syear\" = '" + year + "' order by \"s#\"");
    ASSERT_EQ(headers.size(), static_cast<std::size_t>(kVouchers));
    std::vector<std::string> numbers;
    for (int n = 1; n <= kVouchers; ++n) numbers.push_back(std::to_string(n));
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(entries(), numbers) << "a folder per voucher, and no stage or set-aside folder";
    for (const auto& h : headers)
        EXPECT_EQ(files_in(attachments() / h[0]), own(std::stoi(h[1].substr(1)))) << "voucher " << h[0];
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection,
                  "select count(*) from \"bs\" b join \"hs\" h on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\""
                  " where b.\"des\" <> h.\"sdes\""),
        (Rows { { "0" } }));
    EXPECT_EQ(moves_written(), 0);
}

TEST_F(CrashTest, WrittenMovesAreFinishedWhereTheirFoldersAreAndNowhereElse)
{
    const fs::path own_folders = attachments();
    std::vector<int> unchanged;
    for (int n = 1; n <= kVouchers; ++n) unchanged.push_back(n);
    swap_written(1, 2);

    // Another workstation set up from a copy of this one's program folder keeps folders of
    // its own: its start leaves them, and the moves, alone.
    const fs::path other = workstation_program();
    const fs::path others_folders = other.parent_path().parent_path() / "Attachments" / four_digit_year(year);
    ui::ScriptedServices other_services;
    std::make_unique<Program>(other_services, other)->start();
    EXPECT_TRUE(other_services.errors().empty()) << other_services.errors().front();
    EXPECT_EQ(owners_of(others_folders), unchanged);
    EXPECT_EQ(owners_of(own_folders), unchanged);
    EXPECT_EQ(moves_written(), 2);

    // A workstation that shares this one's folder finishes them in it.
    const fs::path sharing = workstation_program();
    const fs::path sharing_root = sharing.parent_path().parent_path() / "Attachments";
    fs::remove_all(sharing_root);
    fs::create_directory_symlink(own_folders.parent_path(), sharing_root);
    ui::ScriptedServices sharing_services;
    std::make_unique<Program>(sharing_services, sharing)->start();
    EXPECT_TRUE(sharing_services.errors().empty()) << sharing_services.errors().front();
    EXPECT_EQ(owners_of(own_folders), vouchers_of_book());
    EXPECT_EQ(moves_written(), 0);

    // Moves owed by a workstation sharing the folder, written while this program runs, are
    // carried out before its next command's, in their order.
    start();
    swap_written(2, 3);
    swap_written(1, 3);
    services.on_modal("frmChangeSno", [&](forms::Form& f) {
        for (auto [box, text] : { std::pair { &prog->frmChangeSno.txtFrom, "10" }, { &prog->frmChangeSno.txtUntil, "2" } }) {
            box->set_focus();
            box->select_all();
            f.type_text(text);
        }
        prog->frmChangeSno.btnDo.user_click();
        return ui::ModalResult::Cancel;
    });
    prog->frmMain.N12.click();
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    EXPECT_EQ(services.last_message().text, "جابجايي اسناد با موفقيت انجام شد");
    EXPECT_EQ(vouchers_of_book()[1], 10);
    EXPECT_EQ(owners_of(own_folders), vouchers_of_book());
    EXPECT_EQ(moves_written(), 0);
}
