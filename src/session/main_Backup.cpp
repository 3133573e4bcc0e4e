/*
 * Makes and restores the backups of the books. The start copy runs on a worker thread with its own
 * connection, and m_start_backup carries its outcome back; wait_for_start_backup is the one place
 * that collects it, whether the watch timer, the exit backup or the restore calls it. Start and
 * exit backups go to dated files in folders of their own, while the manual ones and the restore
 * begin with a dialog. Database names pass through checked_catalogue on their way to a backup or
 * restore, and a failed one ends in a message.
 */
#include "session/main_Unit.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/reason.h"
#include "program/Program.h"
#include "session/CurrentYear_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "session/SchemaSteps.h"
#include "session/ShamsiDate.h"
#include "session/WorkPlace_Unit.h"

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <set>

namespace {

const char* const kStartBackupFailed = "بعلت بروز خطا تهیه نسخه پشتیبان خودکار در ورود به سیستم انجام نشد";
const char* const kExitBackupFailed = "بعلت بروز خطا تهیه نسخه پشتیبان خودکار در خروج از سیستم انجام نشد";
const char* const kBackupDone = "عمليات تهيه نسخه پشتيبان از اطلاعات با موفقيت انجام شد";
const char* const kBackupFailed = "بعلت بروز خطا تهيه نسخه پشتيبان از اطلاعات انجام نشد";
const char* const kRestoreTitle = "تبريک";
const char* const kRestoreDone = "عمليات بازيابي اطلاعات با موفقيت انجام شد";
const char* const kErrorTitle = "خطا";
const char* const kRestoreFailed = "بعلت بروز خطا عمليات بازيابي اطلاعات ناتمام ماند";
const char* const kFilter = "Velmoran Backup File|*.kbf";
const char* const kFilePrefix = "Zoda_Backup_vusk_";
const char* const kExtension = ".kbf";
const char* const kRestoreHelper = "velmoran_restore";

constexpr int kInfoStyle = 1;
constexpr int kErrorStyle = 3;

ui::FileDialog backup_dialog(const std::string& start_folder, const std::string& proposed)
{
    ui::FileDialog dialog;
    const std::string filter = kFilter;
    // Cut at the bar into the label and the pattern "*.kbf". The text must have a bar: without one
    // npos + 1 wraps to 0 and both parts are the whole text.
    const auto bar = filter.find('|');
    dialog.filters.push_back({ filter.substr(0, bar), { filter.substr(bar + 1) } });
    dialog.initial_dir = start_folder;
    dialog.file_name = proposed;
    return dialog;
}

}  // namespace

std::string TfrmMain::backup_date_stamp() const
{
    // 03/05/12 becomes 030512; left in, the slashes would be read as folders in the file name.
    std::string stamp = MiladyToShamsi(date_value(services().now()));
    std::erase(stamp, '/');
    return stamp;
}

// Gives one name per day and folder: backup_on_start finds the day's file by it, and a second exit
// on the same day writes to the same one.
std::filesystem::path TfrmMain::backup_file(const std::string& folder) const
{
    const auto dir = os::resolve_path(prog.frmPass.strDrive, "Zoda_vusk/Zoda_vusk_Backup/" + folder);
    return os::resolve_in_folder(dir, kFilePrefix + backup_date_stamp() + kExtension);
}

void TfrmMain::backup_on_start()
{
    try {
        const auto file = backup_file("Enter");
        if (os::file_exists(file))
            return;   // the day's first start is already kept
        // The copy of a large book takes seconds: it runs on a connection of its own while
        // the login window waits for the user, and the login waits for it before anything
        // is written, so the copy is always of the book as it was before the day's work.
        const db::Connection& book = prog.dmHoruf.ADOConnection;
        // Built here from the open connection's settings and then moved into the task, which
        // touches neither prog nor the window: catalogue and file are copies.
        auto side = std::make_unique<db::Connection>("start backup", book.data_folder());
        side->set_connection_string(book.connection_string());
        const std::string catalogue = prog.frmPass.strDBName;
        m_start_backup = std::async(std::launch::async, [side = std::move(side), catalogue, file] {
            // An exception thrown here is stored in the future and comes out at get() in
            // wait_for_start_backup; the catch below sees only failures of the set-up.
            side->backup_database(workplaces::checked_catalogue(catalogue), file);
        });
        m_start_backup_watch.set_interval(100);
        m_start_backup_watch.on_timer = [this] {
            // A wait of zero seconds only asks whether the task is done, so the window is not held
            // up and get() is called from here once it cannot block.
            if (m_start_backup.valid() && m_start_backup.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                wait_for_start_backup();
        };
        m_start_backup_watch.set_enabled(true);
    } catch (const std::exception&) {
        services().message_box(kStartBackupFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
    }
}

void TfrmMain::wait_for_start_backup()
{
    m_start_backup_watch.set_enabled(false);
    // get() leaves the future invalid even when it throws, so an outcome is reported once and
    // later calls return here.
    if (!m_start_backup.valid())
        return;
    try {
        m_start_backup.get();
    } catch (const std::exception&) {
        services().message_box(kStartBackupFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
    }
}

void TfrmMain::backup_on_exit()
{
    wait_for_start_backup();
    // The exit goes on whatever happens here; the file of an earlier exit today stays
    // until the new one is complete, since the backup replaces it only then.
    try {
        prog.dmHoruf.ADOConnection.backup_database(workplaces::checked_catalogue(prog.frmPass.strDBName),
                                                   backup_file("Exit"));
    } catch (const std::exception&) {
        services().message_box(kExitBackupFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
    }
}

void TfrmMain::backup_manual()
{
    const auto chosen = services().save_dialog(backup_dialog(prog.frmPass.strDrive, kFilePrefix + backup_date_stamp()));
    if (!chosen)
        return;
    std::string name = *chosen;
    // The size test keeps name.size() - 4 from wrapping on short names. "book.kbf" and "book" both
    // end as "book.kbf".
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, kExtension) == 0)
        name.erase(name.size() - 4);
    const std::filesystem::path file = name + kExtension;
    try {
        prog.dmHoruf.ADOConnection.backup_database(workplaces::checked_catalogue(prog.frmPass.strDBName), file);
    } catch (const std::exception& error) {
        services().message_box(text::with_reason(kBackupFailed, error.what()), "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    services().message_box(kBackupDone, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmMain::backup_all_workplaces()
{
    const std::string stamp = backup_date_stamp();
    // The dialog only confirms: every file goes to the root of the program's drive.
    if (!services().save_dialog(backup_dialog(prog.frmPass.strDrive, kFilePrefix + stamp)))
        return;
    const std::filesystem::path folder = prog.frmPass.strDrive;

    const ini::IniFile& settings = prog.frmPass.myIniFile1;
    // A workplace has two keys, so w0, d0, w2 and d2 give 2; the loop passes the gap at 1 and ends
    // after index 2.
    const std::size_t wanted = settings.section_keys(workplaces::kSection).size() / 2;
    std::size_t written = 0;
    std::set<std::string> names;
    const int last = workplaces::largest_index(settings);
    for (int n = 0; n <= last && written < wanted; ++n) {
        const std::string database = settings.read_string(workplaces::kSection, "d" + std::to_string(n));
        if (database.empty())
            continue;
        std::string part = workplaces::file_name_part(settings.read_string(workplaces::kSection, "w" + std::to_string(n)));
        // Two workplaces of one title must not share a file.
        if (!names.insert(part).second)
            part += "_" + std::to_string(n);
        // The suffixed name is recorded too: with "Shop" at 0 and 3 the second becomes Shop_3, and
        // a later title "Shop_3" at 5 becomes Shop_3_5. Titles such as "A/B" and "A:B" also meet
        // here, as both are A_B by now.
        names.insert(part);
        try {
            prog.dmHoruf.ADOConnection.backup_database(workplaces::checked_catalogue(database),
                                                       folder / (kFilePrefix + stamp + part + kExtension));
        } catch (const std::exception& error) {
            services().message_box(text::with_reason(kBackupFailed, error.what()), "", ui::MessageKind::Error, ui::Buttons::Ok);
            return;
        }
        ++written;
    }
    services().message_box(kBackupDone, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

void TfrmMain::restore_hand_over()
{
    // The name of the open book is stored before the helper is started, and this program ends only
    // after the launch has been requested.
    myIniFile.write_string("Setting", "dbname", prog.frmPass.strDBName);
    const auto helper = os::resolve_in_folder(os::resolve_path(prog.frmPass.strDrive, "Zoda_vusk/Source"), kRestoreHelper);
    services().desktop(ui::DesktopRequest::RunProgram, helper.string());
    services().terminate();
}

void TfrmMain::open_restore_dialog()
{
    db::Connection& accounting = prog.dmHoruf.ADOConnection;
    const std::string database = prog.frmPass.strDBName;
    const auto chosen = services().open_dialog(backup_dialog(prog.frmPass.strDrive, ""));
    bool restored = false;
    if (chosen) {
        // The day's backup keeps the book the restore is about to replace.
        wait_for_start_backup();
        try {
            // A restore replaces the whole book, so the connection stands in master meanwhile and
            // not in the database being replaced.
            schema_steps::in_database(accounting, "master", [&] {
                accounting.restore_database(workplaces::checked_catalogue(database), *chosen);
            });
            restored = true;
            Baloon_Tray(kRestoreTitle, kRestoreDone, 10, kInfoStyle);
            services().message_box(kRestoreDone, "", ui::MessageKind::Information, ui::Buttons::Ok);
        } catch (const std::exception&) {
            Baloon_Tray(kErrorTitle, kRestoreFailed, 10, kErrorStyle);
            services().message_box(kRestoreFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        }
    }
    // Reached when the dialog was cancelled and when the restore failed, as well as after a good
    // one. The flag is in the controls table of master, hence the second switch.
    schema_steps::in_database(accounting, "master", [&] {
        exec(adoqTemp, "update \"controls\" set \"opendlg\" = 0");
    });
    // The backup may be of another fiscal year than the one read at start.
    if (restored)
        prog.frmCurrentYear.take_stored_year();
}
