#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/ini/ini_file.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Program;
namespace commands {
struct Click;
struct Command;
struct Step;
}  // namespace commands

// The main window: the frame around every command, and the holder of the fiscal year,
// the report heading, the account levels and the cheque account codes.
class TfrmMain final : public forms::Form {
public:
    explicit TfrmMain(Program& prog);

    // Shared helpers other windows call through this instance.
    std::string MiladyToShamsi(double date_value) const;
    std::string Hundreds(const std::string& S) const;
    std::int64_t Ret_Gardesh(const std::string& kol, const std::string& moein, const std::string& sno);
    bool check_if_database_exists(const std::string& name);
    void Init_DarPar();
    // The report heading as setting.ini keeps it (title, or the older E2).
    std::string saved_RepTitle() const;
    void init_current_year_and_anbar();
    void delete_nulls();
    // The help file's contents, or one topic of it.
    void open_help(const std::string& topic);
    // The application's help file on the program's drive.
    std::string help_file() const;

    // Schema steps of this window.
    void check_if_update_5_4_3_available();
    void do_update_5_4_3();
    void check_if_unit_table_exists();
    void check_if_bargashti_table_exists();
    void check_if_des_table_exists();
    void check_if_Company_table_exists();
    void check_if_Persons_table_exists();
    void do_update_4_3_3_for_DZoda();
    void do_update_4_3_9_for_DZoda();
    void do_update_4_6_1();
    void do_update_4_6_2();
    void do_update_4_6_3();
    void check_bs_cheque_number_column();
    void check_attachment_moves_table();
    // Carries out the attachment folder moves that a change killed half way left written
    // down, before anything can read the folders.
    void finish_attachment_moves();

    // The day's first start copies the book on a worker while the login window waits for
    // the user; whatever changes the book first waits for the copy (main_Backup.cpp).
    void backup_on_start();
    // Waits for that copy when one is under way and shows its failure.
    void wait_for_start_backup();
    void open_restore_dialog();
    // Backups and the restore hand-over (main_Backup.cpp).
    void backup_on_exit();
    void backup_manual();            // the operation of N19
    void backup_all_workplaces();    // the ribbon's backup of every workplace
    void restore_hand_over();        // the operation of N20
    std::string backup_date_stamp() const;
    std::filesystem::path backup_file(const std::string& folder) const;   // Enter or Exit
    void Baloon_Tray(const std::string& strTitle, const std::string& strText, int intSeconds, int Style);
    void restore_from_tray();

    // The shell: commands, ribbon, clock, tray and the end of the run (main_Commands.cpp,
    // main_Shell.cpp).
    void init_menues(std::int32_t L);
    // Every command with its group, caption and click, groups before their commands, in
    // the order of the items below (main_CommandTable.cpp).
    static const std::vector<commands::Command>& command_table();
    // The independent detail balance items of levels 3 to 8, each with its level.
    std::vector<std::pair<forms::MenuItem*, int>> independent_detail_items();
    // The title listings of detail levels 3 to 8, each with its level.
    std::vector<std::pair<forms::MenuItem*, int>> detail_listing_items();
    void hide_to_tray();
    void CreateTrayIcon(const std::string& version);
    // A close request (Alt+F4, the window's close box): the backup prompt first.
    void close_request();
    // The ribbon's first button of that caption in the page and group (empty: any);
    // nullptr when there is none.
    forms::Button* ribbon_button(const std::string& page, const std::string& group,
                                 const std::string& caption) const;
    // The user's rights of the login, as the ribbon buttons without a command of their
    // own test them: N76 is visible exactly for a moderator.
    bool is_moderator_session() const { return N76.visible(); }

    // Session state.
    std::string strCurrentYear;
    std::string RepTitle;
    std::int32_t intLevels = 0;
    std::string strDaryaftaniCode;
    std::string strPardakhtaniCode;
    std::string stranbarno;
    std::int32_t intOldVersion = 0;
    std::int16_t intTarazKind = 0;
    std::int16_t intDaftarKind = 0;

    // setting.ini beside the program.
    ini::IniFile myIniFile { std::filesystem::path {} };

    forms::StatusBar StatusBar1 { *this, "StatusBar1" };
    forms::TrayIcon CoolTrayIcon { *this, "CoolTrayIcon" };
    forms::PopupMenu pupTray { *this, "pupTray" };
    forms::PopupMenu PopupMenu2 { *this, "PopupMenu2" };
    forms::Timer Timer3 { *this, "Timer3" };

    // The command table, never shown as a menu bar.
    forms::MainMenu MainMenu1 { *this, "MainMenu1" };
    forms::MenuItem N5 { MainMenu1, "N5" };
    forms::MenuItem N6 { N5, "N6" };
    forms::MenuItem N10 { N5, "N10" };
    forms::MenuItem N11 { N5, "N11" };
    forms::MenuItem N127 { N5, "N127" };
    forms::MenuItem N12 { N5, "N12" };
    forms::MenuItem N84 { N5, "N84" };
    forms::MenuItem N13 { N5, "N13" };
    forms::MenuItem N102 { N5, "N102" };
    forms::MenuItem N103 { N102, "N103" };
    forms::MenuItem N14 { N5, "N14" };
    forms::MenuItem N124 { N5, "N124" };
    forms::MenuItem N1 { MainMenu1, "N1" };
    forms::MenuItem N2 { N1, "N2" };
    forms::MenuItem N3 { N1, "N3" };
    forms::MenuItem N4 { N1, "N4" };
    forms::MenuItem N23 { N1, "N23" };
    forms::MenuItem N122 { N1, "N122" };
    forms::MenuItem N123 { N1, "N123" };
    forms::MenuItem N125 { N1, "N125" };
    forms::MenuItem N126 { N1, "N126" };
    forms::MenuItem N107 { MainMenu1, "N107" };
    forms::MenuItem N121 { N107, "N121" };
    forms::MenuItem N108 { N107, "N108" };
    forms::MenuItem N109 { N107, "N109" };
    forms::MenuItem N114 { N107, "N114" };
    forms::MenuItem N24 { MainMenu1, "N24" };
    forms::MenuItem N25 { N24, "N25" };
    forms::MenuItem N26 { N24, "N26" };
    forms::MenuItem N59 { N24, "N59" };
    forms::MenuItem N69 { N59, "N69" };
    forms::MenuItem N70 { N59, "N70" };
    forms::MenuItem N98 { N59, "N98" };
    forms::MenuItem N27 { N24, "N27" };
    forms::MenuItem N55 { N27, "N55" };
    forms::MenuItem N56 { N27, "N56" };
    forms::MenuItem N28 { N24, "N28" };
    forms::MenuItem N29 { N28, "N29" };
    forms::MenuItem N30 { N28, "N30" };
    forms::MenuItem N32 { N28, "N32" };
    forms::MenuItem N33 { N28, "N33" };
    forms::MenuItem N106 { N28, "N106" };
    forms::MenuItem N34 { N28, "N34" };
    forms::MenuItem N35 { N28, "N35" };
    forms::MenuItem N50 { N28, "N50" };
    // The independent balances of detail levels 3 to 8, shown while the level is in use.
    forms::MenuItem N111 { N28, "N111" };
    forms::MenuItem N211 { N28, "N211" };
    forms::MenuItem N311 { N28, "N311" };
    forms::MenuItem N411 { N28, "N411" };
    forms::MenuItem N54 { N28, "N54" };
    forms::MenuItem N64 { N28, "N64" };
    forms::MenuItem d3 { N28, "d3" };
    forms::MenuItem N83 { N24, "N83" };
    forms::MenuItem N36 { N83, "N36" };
    forms::MenuItem N37 { N83, "N37" };
    forms::MenuItem N57 { N83, "N57" };
    forms::MenuItem N100 { N83, "N100" };
    forms::MenuItem N38 { N24, "N38" };
    forms::MenuItem N39 { N38, "N39" };
    forms::MenuItem N40 { N38, "N40" };
    forms::MenuItem N43 { N38, "N43" };
    forms::MenuItem N44 { N38, "N44" };
    forms::MenuItem N45 { N38, "N45" };
    forms::MenuItem N46 { N24, "N46" };
    forms::MenuItem N47 { N46, "N47" };
    forms::MenuItem N48 { N46, "N48" };
    forms::MenuItem N49 { N46, "N49" };
    // The title listings of detail levels 3 to 8, shown while the level is in use.
    forms::MenuItem RizTafsil1 { N46, "RizTafsil1" };
    forms::MenuItem RizTafsil2 { N46, "RizTafsil2" };
    forms::MenuItem RizTafsil3 { N46, "RizTafsil3" };
    forms::MenuItem RizTafsil4 { N46, "RizTafsil4" };
    forms::MenuItem RizTafsil5 { N46, "RizTafsil5" };
    forms::MenuItem RizTafsil6 { N46, "RizTafsil6" };
    forms::MenuItem N115 { N24, "N115" };
    forms::MenuItem N116 { N115, "N116" };
    forms::MenuItem N118 { N24, "N118" };
    forms::MenuItem N58 { N24, "N58" };
    forms::MenuItem N7 { MainMenu1, "N7" };
    forms::MenuItem N15 { N7, "N15" };
    forms::MenuItem N16 { N7, "N16" };
    forms::MenuItem N17 { N7, "N17" };
    forms::MenuItem N117 { N7, "N117" };
    forms::MenuItem N86 { N7, "N86" };
    forms::MenuItem N19 { N7, "N19" };
    forms::MenuItem N20 { N7, "N20" };
    forms::MenuItem N79 { N7, "N79" };
    forms::MenuItem N76 { N7, "N76" };
    forms::MenuItem N105 { N7, "N105" };
    forms::MenuItem N77 { N7, "N77" };
    forms::MenuItem N99 { N7, "N99" };
    forms::MenuItem N67 { N7, "N67" };
    forms::MenuItem N78 { N67, "N78" };
    forms::MenuItem Restart1 { N67, "Restart1" };
    forms::MenuItem Shutdown1 { N67, "Shutdown1" };
    forms::MenuItem Logoff1 { N67, "Logoff1" };
    forms::MenuItem N60 { MainMenu1, "N60" };
    forms::MenuItem N104 { N60, "N104" };

    // The ribbon: one page per tab, one group box per group, one button per item.
    forms::PageControl dxRibbon1 { *this, "dxRibbon1" };
    forms::PopupMenu dxBarApplicationMenu1 { *this, "dxBarApplicationMenu1" };
    // The clock of the status bar.
    forms::Timer Timer1 { *this, "Timer1" };
    // The icon that stands for the window while it is hidden into the notification area.
    forms::TrayIcon HideTrayIcon { *this, "HideTrayIcon" };
    forms::Label lblArrow { *this, "lblArrow" };

    db::Query adoqTemp;
    db::Query adoqTemp1;

    void FormCreate();
    void FormShow();
    void Timer3Timer();

private:
    struct RibbonAction;
    void build_commands();
    void run_command(const commands::Click& click);
    void apply_step(const commands::Step& step, forms::Form& window);
    // What the voucher report and the voucher summary fill in before their dialog shows.
    void prepare_voucher_report();
    void prepare_summary_report();
    // Exit: the close handler runs, the close prompt does not.
    void close_directly();
    void build_ribbon();
    void build_tray_menu();
    void add_ribbon_item(const std::string& page, const std::string& group, const std::string& caption,
                         const RibbonAction& action);
    void wire_shell_events();
    void lay_out();
    void Timer1Timer();
    void FormClose(forms::CloseAction& action);
    void FormCloseQuery(bool& can_close);
    void FormKeyDown(forms::KeyEvent& e);
    void FormResize();
    void rebuild_level1_placeholder();
    void start_phone_book();
    void log_out_and_switch_user();
    void open_support_page();

    bool m_close_directly = false;
    std::future<void> m_start_backup;
    // Shows a failed start backup as soon as it is known, without waiting for the login.
    forms::Timer m_start_backup_watch { *this, "tmrStartBackup" };
    std::vector<std::unique_ptr<forms::TabSheet>> m_ribbon_pages;
    std::vector<std::unique_ptr<forms::GroupBox>> m_ribbon_groups;
    std::vector<std::unique_ptr<forms::Button>> m_ribbon_buttons;
    std::vector<std::function<void()>> m_ribbon_actions;

    void wire_events();
    void run_schema_chain();
    void greet();
    void exec(db::Query& query, const std::string& statement);

    Program& prog;
};
