/*
 * Runs the whole program against a fresh installation and checks that its database backups hold
 * what they should and that restores bring it back. The fixture adds a voucher with two lines to
 * the database DZoda. Answers to file dialogs are queued before the call that opens the dialog.
 * Results are read from outside the program through separate connections, from the backup files
 * and from the recorded messages. Stopping and starting again on the same installation stands for
 * the next session.
 */
#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using test_support::ProgramTest;
namespace fs = std::filesystem;

namespace {

const std::string kBackupDone = "عمليات تهيه نسخه پشتيبان از اطلاعات با موفقيت انجام شد";
const std::string kBackupFailed = "بعلت بروز خطا تهيه نسخه پشتيبان از اطلاعات انجام نشد";
// This text and the next spell their words with the Persian yeh, the texts around them with the
// Arabic one. The letters look alike but differ as bytes, and the comparisons are exact, so the
// spelling must not be unified.
const std::string kStartFailed = "بعلت بروز خطا تهیه نسخه پشتیبان خودکار در ورود به سیستم انجام نشد";
const std::string kExitFailed = "بعلت بروز خطا تهیه نسخه پشتیبان خودکار در خروج از سیستم انجام نشد";
const std::string kRestoreDone = "عمليات بازيابي اطلاعات با موفقيت انجام شد";
const std::string kRestoreFailed = "بعلت بروز خطا عمليات بازيابي اطلاعات ناتمام ماند";
const std::string kRestoreTitle = "تبريک";
// The fiscal-year panel without the "13" that the four-digit year replaces.
const std::string kFiscalYearHead = "سال مالي ";
const std::string kErrorTitle = "خطا";

// A catalogue of the installation, opened beside the program's own connections.
class Book final {
public:
    Book(const fs::path& data_folder, const std::string& catalogue)
        : m_catalogue(data_folder, catalogue)
    {
    }
    void exec(const std::string& sql) { m_catalogue.exec(sql); }
    // Gives one text line for each row with a bar after the field, so a single count of 4 reads
    // 4|. Sorted lines compare equal whatever order the database returns the rows in.
    std::vector<std::string> rows(const std::string& sql) { return m_catalogue.sorted_lines(sql); }
    // Every row of every table, each table's rows sorted.
    std::map<std::string, std::vector<std::string>> dump()
    {
        // Keyed by table name, so a table lost or added makes two dumps differ just as a changed
        // row does.
        std::map<std::string, std::vector<std::string>> all;
        for (const auto& table : m_catalogue.connection().table_names())
            all[table] = rows("select * from " + db::quote_identifier(table));
        return all;
    }

private:
    test_support::Catalogue m_catalogue;
};

// Reads the bytes unchanged, so two copies can be compared exactly. A file that cannot be opened
// gives an empty string, not an error.
std::string file_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class BackupTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A skip in the base does not end this SetUp, so it must return here before it touches an
        // installation.
        if (IsSkipped())
            return;
        install(install::Template::Current, true);
        Book book(data_folder(), "DZoda");
        // One balanced voucher, 500 against 500. Tests count its two lines, or delete the one with
        // rno 2 to see a restore bring it back.
        book.exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sdes\", \"syear\") values (1, '05/01/15', 1, 'first', '05')");
        book.exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"syear\", \"rno\") values (1, 1111, 1, 'cash', 500, 0, '05', 1)");
        book.exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"syear\", \"rno\") values (1, 1112, 1, 'bank', 0, 500, '05', 2)");
        book.exec("insert into \"sysusr\" (\"sysuser\", \"sysname\") values ('2', 'clerk')");
    }
    fs::path backup_folder(const std::string& which) const
    {
        return os::resolve_path(temp.path(), "Zoda_vusk/Zoda_vusk_Backup/" + which);
    }
    // The one file a folder holds.
    fs::path only_file(const fs::path& folder) const
    {
        // A missing folder throws from the iterator. With more or fewer files than one the test
        // fails but goes on, with one of the files or an empty path, since a function that returns
        // a value cannot use a fatal assertion.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path {} : files.front();
    }
    // The user's way in: the login waits for the day's backup before it writes anything.
    void log_in()
    {
        first_display();
        TfrmPass& login = prog->frmPass;
        login.txtID.set_focus();
        // The carriage return stands for Enter after each entry. Focus is set first because the
        // typing goes to the window, not to a box.
        login.type_text("1\r");
        login.txtPass.set_focus();
        login.type_text("1234\r");
        ASSERT_FALSE(login.visible()) << "the login did not go through";
    }
    int restore_flag()
    {
        // The line reads like 1|, and the conversion stops at the bar.
        return std::stoi(Book(data_folder(), "master").rows("select \"opendlg\" from \"controls\"").front());
    }
};

TEST_F(BackupTest, RestoreGivesBackEveryRowOfEveryTableAndNothingElse)
{
    start();
    // Three log rows move the identity counter on before the backup, which the check on the ids at
    // the end depends on.
    for (int i = 0; i < 3; ++i)
        prog->frmPass.save_log_file("before", i);
    Book book(data_folder(), "DZoda");
    const auto before = book.dump();
    // Two empty dumps would be equal as well, so tables damaged below must be seen to hold rows
    // first.
    ASSERT_FALSE(before.at("bs").empty());
    ASSERT_FALSE(before.at("Tafsil").empty());

    const fs::path file = temp.path() / "manual.kbf";
    services.answer_save(file.string());
    prog->frmMain.backup_manual();
    EXPECT_EQ(services.last_message().text, kBackupDone);

    // Rows lost, rows added, rows changed, in vouchers, chart and users.
    book.exec("delete from \"bs\" where \"rno\" = 2");
    book.exec("insert into \"hs\" (\"s#\", \"syear\") values (2, '05')");
    book.exec("update \"Kol\" set \"KName\" = 'changed'");
    book.exec("delete from \"Tafsil\"");
    book.exec("delete from \"microsoft_sql\"");
    book.exec("insert into \"sysusr\" (\"sysuser\", \"sysname\") values ('3', 'extra')");
    // Shows that the damage took effect; otherwise the equality after the restore would hold
    // without any restore.
    ASSERT_NE(book.dump(), before);

    services.answer_open(file.string());
    prog->frmMain.open_restore_dialog();

    EXPECT_EQ(book.dump(), before);
    EXPECT_EQ(services.last_message().text, kRestoreDone);
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Information);
    EXPECT_EQ(prog->frmMain.CoolTrayIcon.balloons().back().title, kRestoreTitle);
    EXPECT_EQ(prog->dmHoruf.ADOConnection.database(), "DZoda");
    // The program's own session reads the restored rows too.
    prog->frmMain.adoqTemp.close();
    prog->frmMain.adoqTemp.sql().clear();
    prog->frmMain.adoqTemp.sql().add("select count(*) from \"bs\"");
    prog->frmMain.adoqTemp.open();
    // The deletion above left one line, so 2 can be read only if the restore reached this session.
    EXPECT_EQ(prog->frmMain.adoqTemp.field(0).as_integer(), 2);
    // The identity counters come back with the rows: a new log row takes a number of its own.
    prog->frmPass.save_log_file("after", 9);
    // Three rows from before and one new make four different ids. A counter set back by the
    // restore would repeat an id and give 3.
    EXPECT_EQ(book.rows("select count(distinct \"id\") from \"transactions\""), std::vector<std::string> { "4|" });
    EXPECT_TRUE(services.errors().empty());
}

TEST_F(BackupTest, ManualBackupNamesGetExactlyOneKbfExtension)
{
    start();
    const struct {
        std::string typed;
        std::string written;
    } cases[] = {
        { "a.kbf", "a.kbf" },
        { "b", "b.kbf" },
        { "c.KBF", "c.KBF.kbf" },
    };
    // Only an ending of exactly .kbf counts as already there: c.KBF in capitals gets a second one.
    for (const auto& c : cases) {
        services.answer_save((temp.path() / c.typed).string());
        prog->frmMain.backup_manual();
        EXPECT_TRUE(fs::is_regular_file(temp.path() / c.written)) << c.typed;
    }
    EXPECT_FALSE(fs::exists(temp.path() / "a.kbf.kbf"));
    // A backward search from position 0 can match only at the start, so this tests the prefix of
    // the name offered by the dialog.
    EXPECT_EQ(services.dialogs().front().file.file_name.rfind("Zoda_Backup_vusk_", 0), 0u);

    // A cancelled dialog writes nothing and says nothing.
    services.clear_record();
    services.answer_save(std::nullopt);
    prog->frmMain.backup_manual();
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(BackupTest, OneStartBackupADayAndTheLastExitOfTheDay)
{
    start();
    log_in();
    const fs::path enter = only_file(backup_folder("Enter"));
    EXPECT_EQ(enter.filename().string().rfind("Zoda_Backup_vusk_", 0), 0u);
    const std::string first_start = file_text(enter);
    stop();

    // Changes the book, so that a second start copy made today would differ from the first.
    Book(data_folder(), "DZoda").exec("delete from \"bs\"");
    start();
    EXPECT_EQ(only_file(backup_folder("Enter")), enter);
    EXPECT_EQ(file_text(enter), first_start);

    prog->frmMain.backup_on_exit();
    const fs::path exit = only_file(backup_folder("Exit"));
    // Kol is emptied between the two exits, so finding it empty after the restore points to the
    // second copy. Both exits use the same file name, which is why the folder still holds one
    // file.
    Book(data_folder(), "DZoda").exec("delete from \"Kol\"");
    prog->frmMain.backup_on_exit();
    EXPECT_EQ(only_file(backup_folder("Exit")), exit);

    // The second exit's copy is the one kept.
    const fs::path copy = temp.path() / "copy.kbf";
    fs::copy_file(exit, copy);
    prog->dmHoruf.ADOConnection.restore_database("DZoda", copy);
    EXPECT_TRUE(Book(data_folder(), "DZoda").rows("select * from \"Kol\"").empty());
    EXPECT_TRUE(services.errors().empty());
}

// The first start copies the book while the login window waits for the user; the copy
// holds the book as it was before the login wrote its row, or the user hears it failed.
TEST_F(BackupTest, TheStartBackupIsOfTheBookBeforeTheLoginWroteToIt)
{
    Book book(data_folder(), "DZoda");
    const auto before = book.rows("select count(*) from \"transactions\"");
    start();
    log_in();
    EXPECT_TRUE(services.errors().empty());
    EXPECT_TRUE(services.messages().empty()) << services.messages().front().text;
    // The login must have added a row, or the equal counts after the restore would prove nothing.
    EXPECT_NE(book.rows("select count(*) from \"transactions\""), before);

    const fs::path copy = temp.path() / "start.kbf";
    fs::copy_file(only_file(backup_folder("Enter")), copy);
    prog->dmHoruf.ADOConnection.restore_database("DZoda", copy);
    EXPECT_EQ(book.rows("select count(*) from \"transactions\""), before);
    stop();

    // No folder to write into: the start goes on and the login says what went wrong.
    fs::remove_all(backup_folder("Enter"));
    // The folder took the day's copy with it, so this start has a backup to make and nowhere to
    // put it. The record is cleared so that exactly one message can be expected.
    services.clear_record();
    start();
    log_in();
    ASSERT_EQ(services.message_texts(), std::vector<std::string> { kStartFailed });
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
}

TEST_F(BackupTest, AFailedBackupLeavesTheEarlierFileUntouchedAndSaysSo)
{
    start();
    prog->frmMain.backup_on_exit();
    const fs::path exit = only_file(backup_folder("Exit"));
    const std::string earlier = file_text(exit);
    const fs::path manual = temp.path() / "manual.kbf";
    services.answer_save(manual.string());
    prog->frmMain.backup_manual();
    const std::string earlier_manual = file_text(manual);

    // The new copy cannot be written beside the old one: a folder is in its way. (Root
    // ignores permissions, so a read-only folder would not stop it.)
    Book(data_folder(), "DZoda").exec("delete from \"bs\"");
    // A new copy is written under the file's name with .part added. The inner folder keeps the
    // blocking one from being empty, so a plain remove cannot clear it away.
    for (const fs::path& file : { exit, manual })
        fs::create_directories(file.string() + ".part/blocked");

    services.clear_record();
    prog->frmMain.backup_on_exit();
    services.answer_save(manual.string());
    prog->frmMain.backup_manual();

    // One message for each attempt, in the order of the calls. The exit text stands alone, while
    // the manual one also names the file.
    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(services.messages()[0].text, kExitFailed);
    EXPECT_EQ(services.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(services.messages()[1].text.rfind(kBackupFailed, 0), 0u) << services.messages()[1].text;
    EXPECT_NE(services.messages()[1].text.find(manual.string()), std::string::npos);
    EXPECT_EQ(services.messages()[1].kind, ui::MessageKind::Error);
    EXPECT_EQ(file_text(exit), earlier);
    EXPECT_EQ(file_text(manual), earlier_manual);
}

// The dialog only confirms: whatever folder and name it gives, the files go to the root of
// the program's drive and the report is the one sentence.
TEST_F(BackupTest, AllWorkplacesAreWrittenToTheDriveRootWhateverTheDialogChose)
{
    start();
    // The second workplace gets a database of its own to copy.
    prog->dmHoruf.ADOConnection.copy_database("DZoda", "DZoda2");
    auto& settings = prog->frmPass.myIniFile1;
    settings.write_string("Workplace", "w0", "main/branch: 1");
    // Number 1 is left out: the gap in the numbering must not keep the second workplace from being
    // found.
    settings.write_string("Workplace", "w2", "second");
    settings.write_string("Workplace", "d2", "DZoda2");
    const fs::path root = prog->frmPass.strDrive;
    const fs::path elsewhere = temp.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // Filters by prefix because the root may hold other entries, and sorts because a directory is
    // read in no fixed order.
    auto backups = [&root] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().filename().string().rfind("Zoda_Backup_vusk_", 0) == 0)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };

    for (int run = 0; run < 2; ++run) {   // the second run of the day replaces the files
        services.clear_record();
        services.answer_save((elsewhere / "chosen.kbf").string());
        prog->frmMain.backup_all_workplaces();
        // One message for the whole run, not one for each workplace.
        ASSERT_EQ(services.messages().size(), 1u);
        EXPECT_EQ(services.last_message().text, kBackupDone);
        EXPECT_EQ(services.last_message().kind, ui::MessageKind::Information);
    }
    const std::string stamp = prog->frmMain.backup_date_stamp();
    // The stamp runs straight into the workplace name. The slash and the colon become underscores
    // while the blank stays, so main/branch: 1 turns into main_branch_ 1.
    EXPECT_EQ(backups(), (std::vector<std::string> { "Zoda_Backup_vusk_" + stamp + "main_branch_ 1.kbf",
                                                     "Zoda_Backup_vusk_" + stamp + "second.kbf" }));
    EXPECT_TRUE(fs::is_empty(elsewhere));

    // A workplace whose database is gone stops the run with the error; those before it stay.
    settings.write_string("Workplace", "w3", "gone");
    // No database DZoda9 was created. The error text must open with the fixed sentence and a line
    // break, and the file count stays at 2 because this workplace adds none.
    settings.write_string("Workplace", "d3", "DZoda9");
    services.clear_record();
    services.answer_save((elsewhere / "chosen.kbf").string());
    prog->frmMain.backup_all_workplaces();
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
    EXPECT_EQ(services.last_message().text.rfind(kBackupFailed + "\n", 0), 0u) << services.last_message().text;
    EXPECT_EQ(backups().size(), 2u);

    // A cancelled dialog writes nothing; an empty section writes nothing and still reports success.
    for (const auto& file : backups())
        fs::remove(root / file);
    services.clear_record();
    services.answer_save(std::nullopt);
    prog->frmMain.backup_all_workplaces();
    EXPECT_TRUE(services.messages().empty());
    settings.erase_section("Workplace");
    services.answer_save((elsewhere / "x").string());
    prog->frmMain.backup_all_workplaces();
    EXPECT_TRUE(backups().empty());
    EXPECT_EQ(services.last_message().text, kBackupDone);
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
}

TEST_F(BackupTest, HandOverWritesTheDatabaseStartsTheHelperAndEnds)
{
    start();
    // Another name is put in first, so reading DZoda afterwards proves that the hand-over wrote
    // it.
    ini::IniFile(settings_file()).write_string("Setting", "dbname", "other");
    services.clear_record();
    prog->frmMain.restore_hand_over();
    EXPECT_EQ(ini::IniFile(settings_file()).read_string("Setting", "dbname"), "DZoda");
    // The helper is only asked for through the recorded services and does not run here; the end of
    // the program is recorded the same way.
    ASSERT_EQ(services.desktop_requests().size(), 1u);
    EXPECT_EQ(services.desktop_requests()[0].request, ui::DesktopRequest::RunProgram);
    EXPECT_EQ(fs::path(services.desktop_requests()[0].argument), source_folder() / "velmoran_restore");
    EXPECT_TRUE(services.terminated());
}

// The helper sets the flag; the next start offers the restore before the login and clears
// the flag whatever comes of it.
TEST_F(BackupTest, FlagFromTheHelperOpensTheRestoreDialogBeforeLoginAndIsCleared)
{
    const fs::path helper = source_folder() / "velmoran_restore";
    // The helper is put where the hand-over starts it from.
    fs::copy_file(VELMORAN_RESTORE_HELPER, helper);
    const fs::path damaged = temp.path() / "damaged.kbf";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the program reads it.
    std::ofstream(damaged) << "not a backup";

    const struct {
        std::optional<std::string> chosen;
        std::string message;   // empty: none
    } cases[] = {
        { std::nullopt, "" },
        { damaged.string(), kRestoreFailed },
    };
    for (const auto& c : cases) {
        // The call waits for the helper to end, so the flag is set before the program starts. It
        // is repeated for each case because the start before it cleared the flag.
        ASSERT_EQ(std::system((helper.string() + " --no-start").c_str()), 0);
        ASSERT_EQ(restore_flag(), 1);

        services.clear_record();
        start();
        // Must be queued before the first display, which opens the dialog.
        services.answer_open(c.chosen);
        first_display();

        ASSERT_EQ(services.dialogs().size(), 1u);
        EXPECT_EQ(services.dialogs()[0].kind, ui::ScriptedServices::DialogKind::Open);
        EXPECT_EQ(restore_flag(), 0);
        EXPECT_EQ(prog->dmHoruf.ADOConnection.database(), "DZoda");
        // 255 is fully opaque: the login window must end up in plain sight, whether the dialog was
        // cancelled or the restore failed.
        EXPECT_EQ(prog->frmPass.alpha_blend_value(), 255);
        if (c.message.empty()) {
            EXPECT_TRUE(services.messages().empty());
        } else {
            EXPECT_EQ(services.last_message().text, c.message);
            EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
            EXPECT_EQ(prog->frmMain.CoolTrayIcon.balloons().back().title, kErrorTitle);
        }
        stop();
    }
}

// A backup of another fiscal year: after the restore at start the session works in the
// restored year, not the one read before it.
TEST_F(BackupTest, ARestoreAtStartTakesTheRestoredFiscalYear)
{
    const fs::path helper = source_folder() / "velmoran_restore";
    fs::copy_file(VELMORAN_RESTORE_HELPER, helper);
    const fs::path file = temp.path() / "year05.kbf";
    // The copy is made while the year is 05. With the program stopped the database then moves on
    // to 06, so only the restore can bring 05 back.
    start();
    services.answer_save(file.string());
    prog->frmMain.backup_manual();
    stop();
    Book(data_folder(), "DZoda").exec("update \"controls_velmoran\" set \"cy\" = '06'");

    ASSERT_EQ(std::system((helper.string() + " --no-start").c_str()), 0);
    services.clear_record();
    start();
    // The start has read 06 before the dialog opens, so the checks below show whether the year is
    // taken anew after the restore.
    ASSERT_EQ(prog->frmMain.strCurrentYear, "06");
    const std::string mask06 = prog->frmSanad.txtDate.edit_mask();
    services.answer_open(file.string());
    first_display();

    EXPECT_EQ(services.last_message().text, kRestoreDone);
    EXPECT_EQ(prog->frmMain.strCurrentYear, "05");
    EXPECT_EQ(prog->frmMain.StatusBar1.panel(2).text, kFiscalYearHead + std::string("1405"));
    EXPECT_NE(prog->frmSanad.txtDate.edit_mask(), mask06);
    // The literal is four characters: an exclamation mark, a backslash, 0 and 5. The backslash
    // makes the 0 a fixed character; without it an edit mask takes 0 as a place for a digit.
    EXPECT_EQ(prog->frmSanad.txtDate.edit_mask().substr(0, 4), "!\\05");
    EXPECT_TRUE(services.errors().empty()) << services.errors().front();
}

}  // namespace
