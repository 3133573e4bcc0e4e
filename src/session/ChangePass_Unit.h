#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>

class Program;

// Changing a password: whoever knows a user's old password may set a new one; the
// program then starts anew for a fresh login.
class TfrmChangePass final : public forms::Form {
public:
    explicit TfrmChangePass(Program& prog);

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label Label1 { GroupBox1, "Label1" };
    forms::Edit txtID { GroupBox1, "txtID" };
    forms::Label Label2 { GroupBox1, "Label2" };
    forms::Edit txtPass { GroupBox1, "txtPass" };
    forms::Label Label3 { GroupBox1, "Label3" };
    forms::Edit txtNewPass { GroupBox1, "txtNewPass" };
    forms::Label Label4 { GroupBox1, "Label4" };
    forms::Edit txtReNewPass { GroupBox1, "txtReNewPass" };
    forms::Button btnGo { *this, "btnGo" };
    forms::Button btnExit { *this, "btnExit" };

    db::Query adoqTemp;

    // Stores the new password with the user's role kept; false when there is no such user.
    bool set_New_pass(const std::string& user, const std::string& new_password);

    void btnGoClick();
    void btnExitClick();
    void txtIDKeyPress(forms::KeyPressEvent& e);
    void txtPassKeyPress(forms::KeyPressEvent& e);
    void txtNewPassKeyPress(forms::KeyPressEvent& e);
    void txtReNewPassKeyPress(forms::KeyPressEvent& e);

private:
    void lay_out();
    void wire_events();
    void layout();
    bool old_password_matches();
    void error(const char* text);

    // Wrong old passwords of this run, on either path; never reset.
    std::int16_t intFailures = 0;
    Program& prog;
};
