#include "voucher_fixture.h"

#include "install/installation.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <random>
#include <thread>

using voucher_test::Rows;
using voucher_test::Typist;

namespace {

// A workstation's front end: the scripted one, noting whether any box was shown while
// the workstation's database connection was still inside a transaction.
class WatchedServices final : public ui::Services {
public:
    explicit WatchedServices(ui::ScriptedServices& inner) : inner(inner) {}
    std::function<bool()> in_transaction;
    std::vector<std::string> boxes_in_transaction;

    ui::ModalResult show_modal(forms::Form& form) override { return inner.show_modal(form); }
    void show(forms::Form& form) override { inner.show(form); }
    void hide(forms::Form& form) override { inner.hide(form); }
    void forget(forms::Form& form) override { inner.forget(form); }
    ui::ModalResult message_box(const std::string& text, const std::string& caption, ui::MessageKind kind,
                                ui::Buttons buttons) override
    {
        if (in_transaction && in_transaction()) boxes_in_transaction.push_back(text);
        return inner.message_box(text, caption, kind, buttons);
    }
    void show_exception(const std::exception& error) override { inner.show_exception(error); }
    std::optional<std::string> open_dialog(const ui::FileDialog& d) override { return inner.open_dialog(d); }
    std::vector<std::string> open_files_dialog(const ui::FileDialog& d) override { return inner.open_files_dialog(d); }
    std::optional<std::string> save_dialog(const ui::FileDialog& d) override { return inner.save_dialog(d); }
    std::optional<std::string> input_box(const std::string& caption, const std::string& prompt,
                                         const std::string& value) override
    {
        return inner.input_box(caption, prompt, value);
    }
    void desktop(ui::DesktopRequest request, const std::string& argument) override { inner.desktop(request, argument); }
    std::pair<int, int> screen_size() const override { return inner.screen_size(); }
    std::chrono::system_clock::time_point now() const override { return inner.now(); }
    ui::TimerId start_timer(int interval_ms, std::function<void()> tick) override
    {
        return inner.start_timer(interval_ms, std::move(tick));
    }
    void stop_timer(ui::TimerId id) override { inner.stop_timer(id); }
    void terminate() override { inner.terminate(); }
    bool terminated() const override { return inner.terminated(); }

private:
    ui::ScriptedServices& inner;
};

// One workstation: its own program folder and settings over the shared book.
struct Workstation {
    explicit Workstation(const std::filesystem::path& program)
    {
        prog = std::make_unique<Program>(front, program);
        front.in_transaction = [this] { return prog->dmHoruf.ADOConnection.in_transaction(); };
        prog->start();
        prog->frmMain.intLevels = 2;
        prog->frmSanad.show();
    }
    TfrmSanad& sanad() { return prog->frmSanad; }
    // A balanced voucher of two lines whose descriptions carry its tag.
    void voucher_line(const std::string& tag, const std::string& side)
    {
        Typist user(sanad());
        if (!sanad().DBGrid1.focused()) user.header("0203");
        if (side == "bed") user.line("1111", "1", tag, "10", "");
        else user.line("3111", "1", tag, "", "10");
    }
    void save()
    {
        Typist user(sanad());
        if (!TfrmSanad::if_Date_valid(sanad().txtDate.text())) user.header("0203");
        user.f10();
    }
    void expect_clean() const
    {
        EXPECT_TRUE(services.errors().empty()) << services.errors().front();
        EXPECT_TRUE(front.boxes_in_transaction.empty()) << front.boxes_in_transaction.front();
    }
    ui::ScriptedServices services;
    WatchedServices front { services };
    std::unique_ptr<Program> prog;
};

// Every voucher holds the lines of exactly one tag, and every tag sits in one voucher.
void expect_vouchers_apart(Program& prog, int count)
{
    const Rows numbers = voucher_test::rows(prog, "select \"s#\" from \"hs\" order by \"s#\"");
    ASSERT_EQ(static_cast<int>(numbers.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)][0], std::to_string(i + 1));
    const Rows atf = voucher_test::rows(prog, "select count(distinct \"atf\"), max(\"atf\") from \"hs\"");
    EXPECT_EQ(atf, (Rows { { std::to_string(count), std::to_string(count) } }));
    std::map<std::string, std::set<std::string>> tags_of_voucher;
    std::map<std::string, std::set<std::string>> vouchers_of_tag;
    for (const auto& row : voucher_test::rows(prog, "select \"s#\", \"des\" from \"bs\" where \"s#\" is not null")) {
        tags_of_voucher[row[0]].insert(row[1]);
        vouchers_of_tag[row[1]].insert(row[0]);
    }
    EXPECT_EQ(static_cast<int>(tags_of_voucher.size()), count);
    for (const auto& [sno, tags] : tags_of_voucher) EXPECT_EQ(tags.size(), 1u) << "voucher " << sno;
    for (const auto& [tag, snos] : vouchers_of_tag) EXPECT_EQ(snos.size(), 1u) << "tag " << tag;
    EXPECT_EQ(voucher_test::rows(prog, "select count(*) from \"bs\" b where b.\"s#\" is not null and not exists "
                                       "(select 1 from \"hs\" h where h.\"s#\" = b.\"s#\")"),
              (Rows { { "0" } }));
}

// Workstations over one installation: workstation 1 is the installation itself, every
// other a copy of it with its own workstation number; on the embedded store all share the
// first one's data folder, on the server all name the same databases.
class SharedBook : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
    }
    void TearDown() override
    {
        for (auto& w : stations)
            if (w) w->expect_clean();
        stations.clear();
        ProgramTest::TearDown();
    }
    Workstation& add_workstation(int sysid)
    {
        stations.push_back(std::make_unique<Workstation>(sysid == 1 ? program_path() : workstation_folder(sysid)));
        return *stations.back();
    }
    std::filesystem::path workstation_folder(int sysid)
    {
        folders.push_back(std::make_unique<test_support::TempFolder>());
        const auto root = folders.back()->path();
        test_support::copy_installation(temp.path(), root);
        ini::IniFile settings(os::resolve_in_folder(root / "Zoda_vusk/Source", "Setting.ini"));
        settings.write_integer("Setting", "sysid", sysid);
        if (!test_support::engine_is_server()) {
            const auto data = install::data_folder(root);
            std::filesystem::remove_all(data);
            std::filesystem::create_directory_symlink(data_folder(), data);
        }
        return os::resolve_path(root, "Zoda_vusk/Source") / "velmoran";
    }
    std::vector<std::unique_ptr<test_support::TempFolder>> folders;
    std::vector<std::unique_ptr<Workstation>> stations;
};

class TwoWorkstations : public SharedBook {
protected:
    void SetUp() override
    {
        SharedBook::SetUp();
        if (IsSkipped()) return;
        one = &add_workstation(1);
        eleven = &add_workstation(11);
    }
    Workstation* one = nullptr;
    Workstation* eleven = nullptr;
};

}  // namespace

TEST_F(TwoWorkstations, KeysThatMeetNeverMixTheirLines)
{
    // Workstation 11 starts voucher 1 under key 111 and stays on it.
    eleven->voucher_line("w11-a", "bed");
    // Workstation 1 saves ten vouchers meanwhile: its key 11 for the first one is the
    // number that workstation 11's next save draws, and its eleventh voucher would
    // form 111 again.
    for (int i = 1; i <= 10; ++i) {
        one->voucher_line("w1-" + std::to_string(i), "bed");
        one->voucher_line("w1-" + std::to_string(i), "bes");
        one->save();
    }
    EXPECT_NE(one->sanad().txtSno1.text(), "111");
    one->voucher_line("w1-11", "bed");
    eleven->voucher_line("w11-a", "bes");
    eleven->save();   // draws 11
    one->voucher_line("w1-11", "bes");
    one->save();      // draws 12
    // Workstation 11 keeps key 1112 for its next voucher; workstation 1 saves one more
    // whose key 113 is not touched by it.
    one->voucher_line("w1-13", "bed");
    eleven->voucher_line("w11-b", "bed");
    eleven->voucher_line("w11-b", "bes");
    eleven->save();   // 13
    one->voucher_line("w1-13", "bes");
    one->save();      // 14
    expect_vouchers_apart(*one->prog, 14);
}

TEST_F(TwoWorkstations, ASavedNumberThatReachesAKeyMovesTheOpenVoucherAside)
{
    one->voucher_line("w1-a", "bed");   // key 11
    for (int i = 1; i <= 11; ++i) {
        eleven->voucher_line("w11-" + std::to_string(i), "bed");
        eleven->voucher_line("w11-" + std::to_string(i), "bes");
        eleven->save();   // the eleventh draws 11, workstation 1's key
    }
    // The totals follow the line to its new key, read before anything else asks for the key:
    // under 11 now stands workstation 11's balanced voucher.
    one->sanad().show_doc_sums();
    EXPECT_EQ(one->sanad().txtSumBed.text(), "10");
    EXPECT_EQ(one->sanad().txtSumBes.text(), "0");
    EXPECT_NE(one->sanad().working_key(), "11");
    one->voucher_line("w1-a", "bes");
    one->save();
    expect_vouchers_apart(*one->prog, 12);
    EXPECT_EQ(voucher_test::rows(*one->prog, "select count(*) from \"bs\" where \"s#\" = 12"), (Rows { { "2" } }));
}

TEST_F(TwoWorkstations, SavingFromTwoThreadsDrawsEveryNumberOnce)
{
    constexpr int per_workstation = 8;
    auto run = [](Workstation& w, const std::string& name) {
        for (int i = 0; i < per_workstation; ++i) {
            const std::string tag = name + "-" + std::to_string(i);
            w.voucher_line(tag, "bed");
            w.voucher_line(tag, "bes");
            w.save();
        }
    };
    std::thread a(run, std::ref(*one), "w1");
    std::thread b(run, std::ref(*eleven), "w11");
    a.join();
    b.join();
    expect_vouchers_apart(*one->prog, 2 * per_workstation);
}

TEST_F(TwoWorkstations, AnOpenVoucherWithNoLineYetKeepsItsKeyApartFromTheNumberDrawn)
{
    // Workstation 1 has voucher entry open under key 11 and has typed nothing.
    ASSERT_EQ(one->sanad().working_key(), "11");
    for (int i = 1; i <= 11; ++i) {
        eleven->voucher_line("w11-" + std::to_string(i), "bed");
        eleven->voucher_line("w11-" + std::to_string(i), "bes");
        eleven->save();   // the eleventh draws 11
    }
    EXPECT_NE(one->sanad().working_key(), "11");
    one->voucher_line("w1-a", "bed");
    one->voucher_line("w1-a", "bes");
    EXPECT_EQ(voucher_test::rows(*one->prog, "select count(*) from \"bs\" where \"s#\" = 11"), (Rows { { "2" } }));
    one->save();   // balanced: no prompt, and draws 12
    expect_vouchers_apart(*one->prog, 12);
    EXPECT_EQ(voucher_test::rows(*one->prog, "select \"des\", count(*) from \"bs\" where \"s#\" = 12 group by \"des\""),
              (Rows { { "w1-a", "2" } }));
}

TEST_F(TwoWorkstations, ThePermanentVoucherBoxComesOnlyAfterTheDatabaseIsFree)
{
    one->voucher_line("w1-a", "bed");
    one->voucher_line("w1-a", "bes");
    one->save();
    voucher_test::exec(*one->prog, "update \"hs\" set \"fix\" = '" + voucher_test::kYes + "'");
    one->sanad().txtSno.set_focus();
    one->sanad().txtSno.select_all();
    Typist(one->sanad()).type("1");
    one->save();
    EXPECT_EQ(one->services.last_message().text, "اين سند قطعي شده و به هيچ وجه قابل تغيير نمي باشد");
    // The other workstation saves at once: nothing holds the database.
    eleven->voucher_line("w11-a", "bed");
    eleven->voucher_line("w11-a", "bes");
    eleven->save();
    expect_vouchers_apart(*one->prog, 2);
}

namespace {

// What one workstation typed: the lines of each voucher it saved, by the voucher's tag.
struct Typed {
    std::map<std::string, std::vector<std::string>> saved;   // tag -> "des|bed|bes" sorted
    std::set<std::string> discarded;
    int idle_starts = 0;
};

// A workstation at work: vouchers of two to four lines saved by F10, now and then one
// left open and idle with its key reserved, one sat on half typed, or one given up with
// Escape and the window opened again.
void work(Workstation& w, int sysid, std::chrono::steady_clock::time_point until, Typed& typed)
{
    std::mt19937 random(static_cast<unsigned>(sysid * 7919));
    auto pause = [&](int from_ms, int to_ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(from_ms, to_ms)(random)));
    };
    Typist user(w.sanad());
    for (int n = 0; std::chrono::steady_clock::now() < until; ++n) {
        const std::string tag = "w" + std::to_string(sysid) + "-" + std::to_string(n);
        const int mood = std::uniform_int_distribution<int>(0, 9)(random);
        // Workstations 7 and 8 mostly sit on an open voucher before typing it.
        if (sysid >= 7 || mood == 0) {
            ++typed.idle_starts;
            pause(200, 900);
        }
        user.header("0203");
        const int debit_lines = std::uniform_int_distribution<int>(1, 3)(random);
        std::vector<std::string> lines;
        std::int64_t total = 0;
        for (int i = 0; i < debit_lines; ++i) {
            const std::int64_t amount = std::uniform_int_distribution<int>(1, 99999)(random);
            total += amount;
            const std::string des = tag + "/" + std::to_string(i);
            user.line("1111", "1", des, std::to_string(amount), "");
            lines.push_back(des + "|" + std::to_string(amount) + "|0");
            if (mood == 1) pause(100, 400);
        }
        if (mood == 2) {
            // Given up: Escape, and voucher entry opened again.
            w.sanad().press(forms::Key::Escape);
            typed.discarded.insert(tag);
            w.sanad().show();
            continue;
        }
        const std::string des = tag + "/c";
        user.line("3111", "1", des, "", std::to_string(total));
        lines.push_back(des + "|0|" + std::to_string(total));
        user.f10();
        std::sort(lines.begin(), lines.end());
        typed.saved[tag] = lines;
    }
}

}  // namespace

TEST_F(SharedBook, EightWorkstationsTypingAtOnceLoseNoLine)
{
    constexpr int count = 8;
    for (int sysid = 1; sysid <= count; ++sysid) add_workstation(sysid);
    std::vector<Typed> typed(count);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back(work, std::ref(*stations[static_cast<std::size_t>(i)]), i + 1, until, std::ref(typed[static_cast<std::size_t>(i)]));
    for (auto& t : threads) t.join();

    std::map<std::string, std::vector<std::string>> expected;
    std::set<std::string> discarded;
    for (const auto& t : typed) {
        expected.insert(t.saved.begin(), t.saved.end());
        discarded.insert(t.discarded.begin(), t.discarded.end());
    }
    Program& prog = *stations.front()->prog;
    const int saved = static_cast<int>(expected.size());
    ASSERT_GT(saved, 3 * count);
    // Numbers 1..n once each, and as many as there were saves.
    const Rows numbers = voucher_test::rows(prog, "select \"s#\" from \"hs\" order by \"s#\"");
    ASSERT_EQ(static_cast<int>(numbers.size()), saved);
    for (int i = 0; i < saved; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)][0], std::to_string(i + 1));
    EXPECT_EQ(voucher_test::rows(prog, "select count(*) from \"hs\" where \"ufix\" <> ''"), (Rows { { "0" } }));
    // Every voucher holds exactly the lines typed for it, and nothing else is left.
    std::map<std::string, std::vector<std::string>> found;   // tag -> lines
    std::map<std::string, std::set<std::string>> tags_of_voucher;
    for (const auto& row : voucher_test::rows(prog, "select \"s#\", \"des\", \"bed\", \"bes\" from \"bs\"")) {
        const std::string tag = row[1].substr(0, row[1].find('/'));
        tags_of_voucher[row[0]].insert(tag);
        found[tag].push_back(row[1] + "|" + row[2] + "|" + row[3]);
        EXPECT_FALSE(discarded.count(tag)) << "discarded voucher " << tag << " left a line under " << row[0];
    }
    for (auto& [tag, lines] : found) std::sort(lines.begin(), lines.end());
    for (const auto& [sno, tags] : tags_of_voucher) EXPECT_EQ(tags.size(), 1u) << "voucher " << sno << " mixes vouchers";
    for (const auto& [tag, lines] : expected) EXPECT_EQ(found[tag], lines) << tag;
    EXPECT_EQ(static_cast<int>(tags_of_voucher.size()), saved);
    // Every line left is a saved voucher's, so every one counts in the reports.
    EXPECT_EQ(voucher_test::rows(prog, "select count(*) from \"bs\" where \"counted\" <> 1"), (Rows { { "0" } }));
    EXPECT_EQ(voucher_test::rows(prog, "select count(*) from \"working_keys\""), (Rows { { std::to_string(count) } }));
    int idle = 0;
    for (const auto& t : typed) idle += t.idle_starts;
    EXPECT_GT(idle, 10);
}
