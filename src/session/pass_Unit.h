#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "platform/ini/ini_file.h"
#include "platform/os/instance_lock.h"
#include "session/Passwords.h"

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
    // The column of the password hashes (pass_Login.cpp).
    void check_and_create_pwhash_field();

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

    // The login (pass_Login.cpp).
    forms::GroupBox GroupBox2 { *this, "GroupBox2" };
    forms::Edit txtID { GroupBox2, "txtID" };
    forms::Label Label1 { GroupBox2, "Label1" };
    forms::Label Label2 { GroupBox2, "Label2" };
    forms::Edit txtPass { GroupBox2, "txtPass" };
    forms::Button btnGo { *this, "btnGo" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Label Label4 { *this, "Label4" };
    forms::Label Label5 { *this, "Label5" };
    forms::Label Label9 { *this, "Label9" };
    forms::Label lblSite { *this, "lblSite" };
    forms::Label lblProductNameEN { *this, "lblProductNameEN" };

    bool if_user_exist(const std::string& user);
    bool if_id_match_with_pass(const std::string& user, const std::string& encoded);
    bool if_user_is_moderator(const std::string& user);
    std::string Encode_pass(const std::string& password, char role_digit);
    // Applies the user's rights strings to the main window's commands.
    void init_menos_visiblity(const std::string& user);
    // One row of the activity log; texts longer than their columns are cut.
    void save_log_file(const std::string& message, std::int64_t voucher_number);
    // The due-cheque alert of the treasury (pass_ExpiredCheqs.cpp).
    void show_expired_on_run(const std::string& days);
    // Lets a new copy of the program start while this one ends.
    void release_instance_mark();
    // Offset and factor of the old password encoding (Setting.ini).
    passwords::OldKey old_key() const;

    void btnGoClick();
    void btnExitClick();
    void FormClose(forms::CloseAction& action);
    void txtIDKeyPress(forms::KeyPressEvent& e);
    void txtPassKeyPress(forms::KeyPressEvent& e);

    db::Query adoqTemp;
    db::Query adoqTirbel;

    void FormCreate();
    void FormShow();
    void FormActivate();

private:
    void lay_out();
    void wire_events();
    void wire_login_events();
    void set_product_labels();
    // Wrong passwords of this run, whatever the user number.
    std::int16_t intFailures = 0;
    // Runs a statement on the main window's scratch query, where the chain's steps run.
    void run_on_main(const std::string& statement);
    void read_workstation_number();

    std::optional<os::InstanceLock> instance_lock;
    Program& prog;
};
