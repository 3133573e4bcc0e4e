#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/ini/ini_file.h"
#include "platform/os/instance_lock.h"

#include <cstdint>
#include <optional>
#include <string>

class Program;

// The login window: the application's main window, holder of the connection settings and
// of the workstation number, and the first window the user sees.
class TfrmPass final : public forms::Form {
public:
    explicit TfrmPass(Program& prog);

    // Schema steps that belong to this window; the main window's creation runs most of
    // them, the window's own showing and activation the last two.
    void check_if_update_5_4_4_available();
    void check_if_update_5_4_5_available();
    void check_if_update_5_4_6_available();
    void check_if_update_5_4_7_available();
    void check_if_update_5_4_8_available();
    void check_if_update_5_4_9_available();
    void check_if_update_5_4_10_available();
    void check_if_update_5_4_11_available();
    void check_if_update_5_4_12_available();
    void check_if_update_5_4_13_available();
    void check_if_update_5_4_14_available();
    void check_if_update_5_6_4_available();
    void check_if_update_5_6_5_available();
    void check_if_update_5_6_6_available();
    void check_if_update_5_6_7_available();
    void check_if_update_5_6_8_available();
    void check_if_update_6_0_7_available();
    void do_update_5_4_4();
    void do_update_5_4_5();
    void do_update_5_4_6();
    void do_update_5_4_7();
    void do_update_5_4_8();
    void do_update_5_4_9();
    void do_update_5_4_10();
    void do_update_5_4_11();
    void do_update_5_4_12();
    void do_update_5_4_13();
    void do_update_5_4_14();
    void do_update_5_6_4();
    void do_update_5_6_5();
    void do_update_5_6_6();
    void do_update_5_6_7();
    void do_update_5_6_8();
    void do_update_6_0_7();
    void check_if_blist_table_exists();
    void check_and_create_microsoft_fields();

    // Session state read by every other window.
    std::string strDrive;
    std::string strPath;
    ini::IniFile myIniFile1 { std::filesystem::path {} };
    std::string strComputerName;
    std::string strDBName;
    std::string str1;
    std::string str2;
    std::string strFull;
    std::int32_t userID = 0;
    bool b = false;
    bool boolExpired = false;

    forms::Edit txtID { *this, "txtID" };

    db::Query adoqTemp;
    db::Query adoqTirbel;

    void FormCreate();
    void FormShow();
    void FormActivate();

private:
    void wire_events();
    // Runs a statement on the main window's scratch query, where the chain's steps run.
    void run_on_main(const std::string& statement);
    void read_workstation_number();

    std::optional<os::InstanceLock> instance_lock;
    Program& prog;
};
