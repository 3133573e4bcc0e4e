#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The user manager: users with their role and rights strings, and the users' names.
// A password is never read back: editing a user leaves its boxes empty, and an empty
// password on save keeps the stored one.
class TfrmPassword final : public forms::Form {
public:
    explicit TfrmPassword(Program& prog);

    forms::PageControl PageControl1 { *this, "PageControl1" };
    forms::TabSheet TabSheet1 { PageControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { PageControl1, "TabSheet2" };
    forms::TabSheet TabSheet3 { PageControl1, "TabSheet3" };

    forms::Label Label1 { TabSheet1, "Label1" };
    forms::Edit txtID { TabSheet1, "txtID" };
    forms::Label Label2 { TabSheet1, "Label2" };
    forms::Edit txtPass { TabSheet1, "txtPass" };
    forms::Label Label3 { TabSheet1, "Label3" };
    forms::Edit txtRePass { TabSheet1, "txtRePass" };
    forms::GroupBox GroupBox1 { TabSheet1, "GroupBox1" };
    forms::RadioButton rbtnUser { GroupBox1, "rbtnUser" };
    forms::RadioButton rbtnModerator { GroupBox1, "rbtnModerator" };
    forms::GroupBox GroupBox2 { TabSheet1, "GroupBox2" };
    forms::CheckBox chkSanad { GroupBox2, "chkSanad" };
    forms::CheckBox chkBI { GroupBox2, "chkBI" };
    forms::CheckBox chkRep { GroupBox2, "chkRep" };
    forms::CheckBox chkFeatures { GroupBox2, "chkFeatures" };
    forms::CheckListBox chlAsnad { GroupBox2, "chlAsnad" };
    forms::CheckListBox chlReports { GroupBox2, "chlReports" };
    forms::CheckListBox chlTools { GroupBox2, "chlTools" };
    forms::Button btnAll { TabSheet1, "btnAll" };
    forms::Button btnNone { TabSheet1, "btnNone" };
    forms::Button btnSave { TabSheet1, "btnSave" };

    forms::Edit txtdID { TabSheet2, "txtdID" };
    forms::Button btnDel { TabSheet2, "btnDel" };

    forms::Label Label4 { TabSheet3, "Label4" };
    forms::Edit txtvID { TabSheet3, "txtvID" };
    forms::Label Label5 { TabSheet3, "Label5" };
    forms::Edit txtvName { TabSheet3, "txtvName" };
    forms::DBGrid DBGrid1 { TabSheet3, "DBGrid1" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem N1 { PopupMenu1, "N1" };

    db::Query adoqTemp;
    db::Query adoqView;

    std::string Encode_pass(const std::string& password, bool moderator);
    bool if_user_is_moderator(const std::string& loginfo);
    bool if_user_exist(const std::string& user);
    // Ticks the user's role; the password boxes stay empty.
    void init_user(const std::string& user);
    void init_checkListBoxes_by_UID(const std::string& user);
    std::string ret_setting_axes();
    std::string check_asnad_selecteds();
    std::string check_Reports_selecteds();
    std::string check_Tools_selecteds();
    void save_user(const std::string& user, const std::string& password);
    // An empty password keeps the stored one.
    void Update_user(const std::string& user, const std::string& password);
    void delete_User(const std::string& user);
    bool if_userName_exist(const std::string& user);
    void save_userName(const std::string& user, const std::string& name);
    void Update_userName(const std::string& user, const std::string& name);
    void delete_from_sysuser(const std::string& user);
    void init_adoqView();

    void FormShow();
    void FormKeyDown(forms::KeyEvent& e);
    void btnSaveClick();
    void btnDelClick();
    void btnAllClick();
    void btnNoneClick();
    void N1Click();
    void txtIDKeyPress(forms::KeyPressEvent& e);
    void txtIDExit();
    void txtdIDKeyPress(forms::KeyPressEvent& e);
    void txtvIDKeyPress(forms::KeyPressEvent& e);
    void txtvNameKeyPress(forms::KeyPressEvent& e);

private:
    void lay_out();
    void wire_events();
    void layout();
    // A switch's click: lists whose switch is off are disabled; the clicked one's list
    // follows it and is cleared when it goes off.
    void switch_click(forms::CheckBox& box, forms::CheckListBox* list);
    void clear_user_boxes();
    void untick_lists();
    // Would the change leave the book without a moderator?
    bool takes_last_moderator(const std::string& user);
    std::string rights_of(const forms::CheckListBox& list) const;

    Program& prog;
};
