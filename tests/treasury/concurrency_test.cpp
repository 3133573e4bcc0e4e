/*
 * Runs several complete program instances in one process against one shared database and checks
 * that simultaneous work is neither lost, repeated nor half written. The fixture builds the
 * instances one after another on the main thread; a test then gives each instance its own thread,
 * in most tests held at a latch so that they set off together. Once the threads are joined, the
 * tables are read through the first instance's connection and the errors recorded by each instance
 * are checked. Where instances write different data, the texts and amounts encode the station and
 * round, so a mixed-up row shows itself.
 */
#include "bank_helpers.h"
#include "receipts_helpers.h"

#include "install/installation.h"
#include "platform/db/connection.h"
#include "platform/os/paths.h"
#include "treasury/BList_Unit.h"
#include "treasury/DCCheqsGrid_Unit.h"
#include "treasury/DarCheqsGrid_Unit.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"
#include "treasury/conflict_Rep_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/Banks_Unit.h"
#include "treasury/DP_Unit.h"

#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

using treasury_test::Rows;

namespace {

// One workstation over the shared suite database: a program folder of its own (the
// program runs once per folder), the installation's databases.
struct Workstation {
    // The program is handed services in the initializer list, which works because services is
    // declared first. frmBanks is left open since work() types straight into it without showing
    // it.
    explicit Workstation(const std::filesystem::path& program) : prog(std::make_unique<Program>(services, program))
    {
        prog->start();
        prog->frmMain.init_current_year_and_anbar();
        prog->frmBanks.show();
    }
    // Declared before prog, so it is built before the program that receives it and destroyed after
    // it. Tests queue answers here and read back the messages and errors raised.
    ui::ScriptedServices services;
    std::unique_ptr<Program> prog;
};

// SetUp() makes one installation; add() clones it for as many workstations as the test wants, all
// reaching the same data.
class Workstations : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A skip raised in the base SetUp() only returns from that function, so it has to be
        // checked here before installing.
        if (IsSkipped()) return;
        install();
    }
    // Clones the installed folder, starts a program in the copy and returns it. The reference
    // stays valid when more workstations are added, because the vector holds pointers and the
    // objects themselves do not move.
    Workstation& add()
    {
        folders.push_back(std::make_unique<test_support::TempFolder>());
        const auto root = folders.back()->path();
        std::filesystem::copy(temp.path() / "Zoda_vusk", root / "Zoda_vusk", std::filesystem::copy_options::recursive);
        // The program runs once per folder, so a lock file copied along must not stay. When there
        // is none, remove() just returns false.
        std::filesystem::remove(root / "Zoda_vusk/Source/velmoran.lock");
        // On the embedded store every workstation reaches the same files.
        if (!test_support::engine_is_server()) {
            // The copied data has to go first, because a link cannot be created where a folder
            // already stands.
            std::filesystem::remove_all(install::data_folder(root));
            std::filesystem::create_directory_symlink(data_folder(), install::data_folder(root));
        }
        stations.push_back(std::make_unique<Workstation>(os::resolve_path(root, "Zoda_vusk/Source") / "velmoran"));
        return *stations.back();
    }
    // Declared before stations, so at teardown the programs are destroyed before the folder
    // objects they run from.
    std::vector<std::unique_ptr<test_support::TempFolder>> folders;
    std::vector<std::unique_ptr<Workstation>> stations;
};

// A workstation at work: bank accounts typed and saved in its bank window, and receipts
// whose number it draws and writes in one transaction, in its own rhythm.
void work(Workstation& w, int station, int rounds)
{
    // A fixed seed per station gives each its own pauses and the same ones on the next run;
    // station 2 seeds with 15838.
    std::mt19937 random(static_cast<unsigned>(station * 7919));
    TfrmBanks& banks = w.prog->frmBanks;
    auto& suite = w.prog->dmHoruf.adocTirbel;
    for (int i = 0; i < rounds; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 30)(random)));
        banks.cmbBank.set_focus();
        banks.type_text("ws" + std::to_string(station));
        banks.txtAcc.set_focus();
        banks.type_text(std::to_string(i));
        banks.txtMojoodi.set_focus();
        banks.txtMojoodi.select_all();
        // The balance encodes who typed it: station 2 in round 3 types 203. The test works the
        // same figure out again from the names "ws2" and "3", so a balance stored under another
        // account is noticed.
        banks.type_text(std::to_string(station * 100 + i));
        banks.btnSave.user_click();

        // The transaction spans the draw of the number and both rows, so the rows become visible
        // to the other workstations together, at commit().
        db::Transaction t(suite);
        const std::int64_t n = treasury::next_operation_number(suite);
        // Both rows of a receipt carry the same tag, and no other receipt has it. Two receipts
        // under one number would therefore show up as two distinct texts.
        const std::string tag = ":   ws" + std::to_string(station) + "-" + std::to_string(i);
        // The two rows balance: 10 as debit on party -1, then 10 as credit on party 5.
        treasury::Insert_into_Tasvieh(*w.prog, treasury::kind_receipt_payment, "-1", n, 10, 0, "05/01/01", tag,
                                      treasury::origin_receipt_payment);
        treasury::Insert_into_Tasvieh(*w.prog, treasury::kind_receipt_payment, "5", n, 0, 10, "05/01/01", tag,
                                      treasury::origin_receipt_payment);
        t.commit();
    }
}

// Four workstations do eight rounds each, so 32 accounts and 32 receipts are expected. There is no
// latch here; the random pauses in work() do the interleaving.
TEST_F(Workstations, AtOnceTheyNeverDrawAnIdOrAnOperationNumberTwice)
{
    constexpr int count = 4;
    constexpr int rounds = 8;
    for (int i = 1; i <= count; ++i) add();
    std::vector<std::thread> threads;
    // std::thread copies its arguments, and a Workstation cannot be copied, hence std::ref.
    // Stations are numbered from 1, so the accounts run from ws1 to ws4.
    for (int i = 0; i < count; ++i) threads.emplace_back(work, std::ref(*stations[static_cast<std::size_t>(i)]), i + 1, rounds);
    for (auto& t : threads) t.join();

    auto& suite = stations.front()->prog->dmHoruf.adocTirbel;
    const Rows ids = test_support::rows(suite, "select \"id\", \"bname\", \"acc\" from \"bank\" order by \"id\"");
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(count * rounds));
    std::set<std::string> accounts;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The ids must be exactly 1 to 32: a gap is as much a failure as a repeat.
        EXPECT_EQ(ids[i][0], std::to_string(i + 1));
        // Bank name and account together identify one typed entry, such as "ws2/3"; the set is
        // smaller than the list if an entry was saved twice.
        accounts.insert(ids[i][1] + "/" + ids[i][2]);
    }
    EXPECT_EQ(accounts.size(), ids.size());
    // Each account has its own balance row: the one typed for it.
    for (const auto& row : test_support::rows(suite, "select \"bank\".\"bname\", \"bank\".\"acc\", count(*), max(\"tasvieh\".\"bed\")"
                                                     " from \"bank\" join \"tasvieh\" on \"tasvieh\".\"pkind\" = 6"
                                                     " and \"tasvieh\".\"c#\" = cast('-2' || cast(\"bank\".\"id\" as varchar(3)) as int)"
                                                     " group by \"bank\".\"bname\", \"bank\".\"acc\""))
        EXPECT_EQ(row[2] + "|" + row[3], "1|" + std::to_string(std::stoi(row[0].substr(2)) * 100 + std::stoi(row[1])))
            << row[0] << "/" << row[1];
    // Balance rows belong to an account through a c# made of -2 and the bank id, so id 12 gives
    // -212. The join above silently drops rows that match no account, which is why the total is
    // checked as well.
    EXPECT_EQ(test_support::rows(suite, "select count(*) from \"tasvieh\" where \"pkind\" = 6"),
              (Rows { { std::to_string(count * rounds) } }));
    // Operation numbers -1 to -n, each the two rows of one receipt.
    const Rows operations = test_support::rows(suite, "select \"f#\", count(*), count(distinct \"des\") from \"tasvieh\""
                                                      " where \"pkind\" = 5 group by \"f#\" order by \"f#\" desc");
    // The descending order puts -1 first, so index i must hold number -(i + 1), with two rows and
    // one distinct tag.
    ASSERT_EQ(operations.size(), static_cast<std::size_t>(count * rounds));
    for (std::size_t i = 0; i < operations.size(); ++i)
        EXPECT_EQ(operations[i], (Rows::value_type { "-" + std::to_string(i + 1), "2", "1" }));
    for (const auto& w : stations) {
        // front() is evaluated only when the expectation fails, which is when the list has
        // something in it.
        EXPECT_TRUE(w->services.messages().empty()) << w->services.message_texts().front();
        EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
    }
}

}  // namespace

namespace {

// Every workstation has the same cheque on its screen and moves it at the same moment:
// one move lands, every other is told, and the cheque's rows are written once.
TEST_F(Workstations, TheSameChequeMovedAtOnceMovesOnce)
{
    constexpr int count = 4;
    for (int i = 1; i <= count; ++i) add();
    auto& suite = stations.front()->prog->dmHoruf.adocTirbel;
    // dcid is not given, so the database assigns it; the leaf picks it up by selecting from the
    // one dc row there is. The cheque starts at status 3 and the leaf at status 1.
    for (const char* sql : {
             "insert into \"bank\" (\"id\", \"bname\", \"acc\", \"active\") values (3, 'ملت', '0303', 1)",
             "insert into \"cheq\" (\"ch#\", \"cprice\", \"status\", \"bid\") values ('77', 2500, 3, 3)",
             "insert into \"dc\" (\"bid\", \"dcname\", \"firstser\", \"pcount\") values (3, 'd', 9, 1)",
             "insert into \"pcheq\" (\"dcid\", \"ch#\", \"price\", \"status\") select \"dcid\", 9, 700, 1 from \"dc\"",
         })
        test_support::exec(suite, sql);
    const std::string dcid = test_support::rows(suite, "select \"dcid\" from \"dc\"")[0][0];

    // These windows are made by the test, not by the program. As locals they are destroyed before
    // the fixture's stations, whose programs they refer to.
    std::vector<std::unique_ptr<TfrmDCCheqsGrid>> leaves;
    for (auto& w : stations) {
        w->prog->frmDarCheqsGrid.show();
        // The rows are chosen before the threads start, so every screen still shows the cheque and
        // the leaf as unmoved when the race begins.
        w->prog->frmDarCheqsGrid.DBGrid1.click_cell(0, 0);
        leaves.push_back(std::make_unique<TfrmDCCheqsGrid>(*w->prog));
        leaves.back()->create();
        // Set before show(), so the window already knows its dcid when it first appears.
        leaves.back()->strDCID = dcid;
        leaves.back()->show();
        leaves.back()->DBGrid1.click_cell(0, 0);
        // Two answers are queued because each workstation presses two buttons, one for the cheque
        // and one for the leaf.
        w->services.answer_next(ui::ModalResult::Yes);
        w->services.answer_next(ui::ModalResult::Yes);
    }
    // The count must equal the number of threads that arrive; with fewer, all of them would wait
    // for ever.
    std::latch start(count);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while earlier threads are already
    // running. The rest is captured by reference and outlives the join below.
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            auto& w = *stations[static_cast<std::size_t>(i)];
            start.arrive_and_wait();
            // Half of them clear the received cheque first, half pass the leaf first.
            if (i % 2 == 0) w.prog->frmDarCheqsGrid.btnPass.user_click();
            leaves[static_cast<std::size_t>(i)]->btnPassClick();
            if (i % 2 == 1) w.prog->frmDarCheqsGrid.btnPass.user_click();
        });
    for (auto& t : threads) t.join();

    // One move writes two rows whose debit and credit agree: 700 for the leaf and 2500 for the
    // cheque. A second move getting through would make it four rows and double the sums.
    EXPECT_EQ(test_support::rows(suite, "select \"pkind\", count(*), sum(\"bed\"), sum(\"bes\") from \"tasvieh\" group by \"pkind\" order by \"pkind\""),
              (Rows { { "7", "2", "700", "700" }, { "8", "2", "2500", "2500" } }));
    EXPECT_EQ(test_support::rows(suite, "select \"status\" from \"cheq\""), (Rows { { "2" } }));
    EXPECT_EQ(test_support::rows(suite, "select \"status\" from \"pcheq\""), (Rows { { "2" } }));
    // Counts the notices over all workstations, leaving out the questions that were answered with
    // Yes.
    std::map<std::string, int> told;
    for (const auto& w : stations) {
        EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
        for (const auto& m : w->services.messages())
            if (m.kind != ui::MessageKind::Confirmation) ++told[m.text];
        // A refused move must also have ended its transaction, or that connection would go on
        // holding it.
        EXPECT_FALSE(w->prog->dmHoruf.adocTirbel.in_transaction());
    }
    EXPECT_EQ(told[treasury_texts::done], 2);
    // Four workstations try two moves each, eight in all: two succeed and the other 2 * (4 - 1) =
    // 6 are refused.
    EXPECT_EQ(told[treasury_texts::cheqChanged], 2 * (count - 1));
}

}  // namespace


namespace {

// Two workstations take in the same received cheque at the same moment, then give the
// same leaf: each time one operation is stored whole and the other workstation is told.
TEST_F(Workstations, TheSameChequeOrLeafInTwoOperationsAtOnceGoesIntoOne)
{
    constexpr int count = 2;
    for (int i = 1; i <= count; ++i) add();
    auto& suite = stations.front()->prog->dmHoruf.adocTirbel;
    receipts_test::seed(suite);
    // One round of the race: every workstation enters the same operation through prepare, all
    // press save together, and exactly one may succeed. It is called twice, so the window is shown
    // only if it is not open yet and is reset with btnNewClick().
    auto race = [&](const std::function<void(Workstation&, TfrmDP&)>& prepare) {
        for (auto& w : stations) {
            TfrmDP& dp = w->prog->frmDP;
            if (!dp.visible()) dp.show();
            dp.btnNewClick();
            prepare(*w, dp);
            dp.txtDate.set_text("05/02/14");
            // Drops whatever was recorded while the operation was being entered, so that the tally
            // below holds the outcome of the save alone.
            w->services.clear_record();
        }
        std::latch start(count);
        std::vector<std::thread> threads;
        // Capturing w by reference is sound here although it is a loop variable: it is itself a
        // reference, so each lambda refers to its own element of stations.
        for (auto& w : stations)
            threads.emplace_back([&start, &w] {
                start.arrive_and_wait();
                w->prog->frmDP.btnSave.user_click();
            });
        for (auto& t : threads) t.join();
        std::map<std::string, int> told;
        for (const auto& w : stations) {
            EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
            EXPECT_FALSE(w->prog->dmHoruf.adocTirbel.in_transaction());
            for (const auto& text : w->services.message_texts()) ++told[text];
        }
        // The whole map is compared, so an unexpected third message fails the test too.
        EXPECT_EQ(told, (std::map<std::string, int> { { treasury_texts::dpSaved, 1 }, { treasury_texts::cheqChanged, 1 } }));
    };
    // Cheque 101, worth 1000, is taken in on the receiver's side against cash.
    race([](Workstation& w, TfrmDP& dp) {
        dp.cmbTypeRec.choose(4);
        receipts_test::pick_received(w.services, dp.btnCheqRec, { "101" });
        dp.cmbTypePay.choose(0);
    });
    // The other direction: leaf 9001, worth 4000, is paid out with cash as the receiver.
    race([](Workstation& w, TfrmDP& dp) {
        dp.cmbTypeRec.choose(0);
        dp.cmbTypePay.choose(4);
        receipts_test::pick_leaves(w.services, dp, { "9001" });
    });
    // Each operation has one debit and one credit row. The second one is numbered -2, so the
    // refused save of the first race used up no number and left no row.
    EXPECT_EQ(test_support::rows(suite, "select \"f#\", \"c#\", \"bed\", \"bes\" from \"tasvieh\" order by \"id\""),
              (Rows { { "-1", "-5", "1000", "0" }, { "-1", "-1", "0", "1000" }, { "-2", "-1", "4000", "0" }, { "-2", "-4", "0", "4000" } }));
    EXPECT_EQ(test_support::rows(suite, "select \"cheq\".\"ch#\", \"cheq\".\"status\", \"cheqtasvieh\".\"f#\" from \"cheq\""
                                        " join \"cheqtasvieh\" on \"cheqtasvieh\".\"chid\" = \"cheq\".\"chid\""),
              (Rows { { "101", "1", "-1" } }));
    EXPECT_EQ(test_support::rows(suite, "select \"pcheq\".\"ch#\", \"pcheqtasvieh\".\"f#\" from \"pcheq\""
                                        " join \"pcheqtasvieh\" on \"pcheqtasvieh\".\"chid\" = \"pcheq\".\"chid\""),
              (Rows { { "9001", "-2" } }));
}

}  // namespace

namespace {

// Statement lines typed into one account by several workstations at once, each line
// confirmed by Enter on its debit: none is lost or overwritten, and the numbers run on.
TEST_F(Workstations, StatementLinesTypedAtOnceAreAllKeptUnderNumbersOfTheirOwn)
{
    // Three workstations type six lines each into the same account, 18 lines in all.
    constexpr int count = 3;
    constexpr int rounds = 6;
    for (int i = 1; i <= count; ++i) add();
    for (auto& w : stations) {
        TfrmBList& f = w->prog->frmBList;
        f.show();
        // Both codes are the same on every workstation, which is what makes the lines compete for
        // numbers in one account.
        for (auto [box, code] : { std::pair { &f.cmbKNo, "1112" }, std::pair { &f.cmbMNo, "1" } }) {
            box->set_focus();
            f.type_text(code);
            f.press(forms::Key::Enter);
        }
    }
    std::latch start(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            TfrmBList& f = stations[static_cast<std::size_t>(i)]->prog->frmBList;
            start.arrive_and_wait();
            // The debit in column 4 repeats the station and round held in the description: i = 1
            // and r = 4 give "ws1-4" and 2004.
            for (int r = 0; r < rounds; ++r) {
                // Every line is begun while the others are still typing theirs.
                for (auto [column, text] : { std::pair { 1, std::string("05/01/01") },
                                             std::pair { 2, std::to_string(r) },
                                             std::pair { 3, "ws" + std::to_string(i) + "-" + std::to_string(r) },
                                             std::pair { 4, std::to_string((i + 1) * 1000 + r) } }) {
                    f.DBGrid1.set_selected_index(column);
                    f.type_text(text);
                    f.press(forms::Key::Enter);
                }
            }
        });
    for (auto& t : threads) t.join();

    // Statement lines are read from the accounting connection, not from adocTirbel, which the
    // earlier tests use.
    auto& accounting = stations.front()->prog->dmHoruf.ADOConnection;
    const Rows lines = test_support::rows(accounting, "select \"r#\", \"des\", \"bed\" from \"blist\" order by \"r#\"");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count * rounds));
    std::set<std::string> texts;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(lines[n][0], std::to_string(n + 1));
        const std::string& des = lines[n][1];
        texts.insert(des);
        // Works out the debit from the description. For "ws1-4", stoi reads 1 and stops at the
        // dash, and the part after the dash gives 4, so (1 + 1) * 1000 + 4 = 2004 is expected. A
        // line mixed from two workstations would not add up.
        EXPECT_EQ(lines[n][2], std::to_string((std::stoi(des.substr(2)) + 1) * 1000 + std::stoi(des.substr(des.find('-') + 1))));
    }
    // With 18 lines and 18 distinct descriptions, no line was stored twice in place of another.
    EXPECT_EQ(texts.size(), lines.size());
    for (const auto& w : stations) {
        EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
        EXPECT_TRUE(w->services.messages().empty()) << w->services.message_texts().front();
    }
}

// Two workstations reconcile two accounts at the same moment: each run reads the amounts
// of its own account, whichever built its views last.
TEST_F(Workstations, TwoReconciliationsAtOnceEachSeeTheirOwnAccount)
{
    add();
    add();
    auto& accounting = stations.front()->prog->dmHoruf.ADOConnection;
    const std::string y = stations.front()->prog->frmMain.strCurrentYear;
    // Account 1 gets a debit of 111 and account 2 one of 222 in bs, and no line is put into blist,
    // so each amount is unmatched and must appear in its own window.
    for (const std::string& sql : std::vector<std::string> {
             "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") values (2, 'بانك ملت', 1112, 'ندارد', 0, 1, 0)",
             "insert into \"bs\" (\"s#\", \"rno\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\") values (1, 1, 1112, 1, 111, 0, '" + y + "')",
             "insert into \"bs\" (\"s#\", \"rno\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\") values (1, 2, 1112, 2, 222, 0, '" + y + "')",
         })
        test_support::exec(accounting, sql);
    std::vector<TfrmConflictRep*> windows;
    for (auto [w, moein] : { std::pair { stations[0].get(), "1" }, std::pair { stations[1].get(), "2" } }) {
        TfrmConflictRep& f = w->prog->frmConflictRep;
        f.show();
        f.cmbKNo.set_text("1112");
        f.cmbMNo.set_text(moein);
        windows.push_back(&f);
    }
    // The first builds its views, the second builds its own before the first reads.
    ASSERT_TRUE(windows[0]->Create_Views());
    ASSERT_TRUE(windows[1]->Create_Views());
    // Window 0 reads after window 1 has built its views. If the two shared them, 222 would appear
    // here instead of 111.
    windows[0]->bed_in_bs_not_in_blist();
    windows[1]->bed_in_bs_not_in_blist();
    EXPECT_EQ(windows[0]->sgBed.cell(1, 1), "111");
    EXPECT_EQ(windows[1]->sgBed.cell(1, 1), "222");

    // The same check with real overlap: ten rounds on each side, each looking again for its own
    // amount after the click.
    std::latch start(2);
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            for (int r = 0; r < 10; ++r) {
                windows[static_cast<std::size_t>(i)]->RadioButton2.mouse_down(forms::MouseButton::Left);
                windows[static_cast<std::size_t>(i)]->RadioButton2.user_click();
                EXPECT_EQ(windows[static_cast<std::size_t>(i)]->sgBed.cell(1, 1), i == 0 ? "111" : "222");
            }
        });
    for (auto& t : threads) t.join();
    for (const auto& w : stations) EXPECT_TRUE(w->services.errors().empty()) << w->services.errors().front();
}

}  // namespace
