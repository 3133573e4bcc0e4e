#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/ini/ini_file.h"

#include <cstdint>
#include <string>

class Program;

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
    void init_current_year_and_anbar();
    void delete_nulls();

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

    void backup_on_start();
    void open_restore_dialog();
    void Baloon_Tray(const std::string& strTitle, const std::string& strText, int intSeconds, int Style);
    void restore_from_tray();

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

    db::Query adoqTemp;
    db::Query adoqTemp1;

    void FormCreate();
    void FormShow();
    void Timer3Timer();

private:
    void wire_events();
    void run_schema_chain();
    void greet();
    void exec(db::Query& query, const std::string& statement);

    Program& prog;
};
