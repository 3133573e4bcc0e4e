#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The closing of the profit-and-loss accounts of the current year into one chosen
// account, as one voucher of kind 5.
class TfrmSoodZiyan final : public forms::Form {
public:
    explicit TfrmSoodZiyan(Program& prog);

    forms::StringGrid StringGrid1 { *this, "StringGrid1" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Label lblDate { GroupBox1, "lblDate" };
    forms::MaskEdit mskDate { GroupBox1, "mskDate" };
    // The caption of the closing account's four code boxes.
    forms::Label lblKol { GroupBox1, "lblKol" };
    forms::Edit txtKol { GroupBox1, "txtKol" };
    forms::Edit txtMoein { GroupBox1, "txtMoein" };
    forms::Edit txtTafsil { GroupBox1, "txtTafsil" };
    forms::Edit txtRizTafsil { GroupBox1, "txtRizTafsil" };
    forms::Button btnTadil { GroupBox1, "btnTadil" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query adoqTemp;

    // Names of the closing account's codes, as the pickers hand them back.
    std::string strKolName;
    std::string strMoeinName;
    std::string strTafsilName;
    std::string strRizTafsilName;
    // The name last looked up for a hint.
    std::string strKol;
    std::string strMoein;
    std::string strTafsil;

    void init_Kol(const std::string& kol);
    void init_Moein(const std::string& kol, const std::string& moein);
    void init_Tafsil(const std::string& code, int level);

    void FormShow();
    void btnTadilClick();
    void mskDateKeyPress(forms::KeyPressEvent& e);
    void txtDesKeyPress(forms::KeyPressEvent& e);
    void txtKolKeyPress(forms::KeyPressEvent& e);
    void txtMoeinKeyPress(forms::KeyPressEvent& e);
    void txtTafsilKeyPress(forms::KeyPressEvent& e);
    void txtRizTafsilKeyPress(forms::KeyPressEvent& e);
    void code_box_key_down(int level, forms::KeyEvent& e);   // txtKolKeyDown .. txtRizTafsilKeyDown
    void StringGrid1MouseDown();

private:
    void lay_out();
    void wire_events();
    bool checks_pass();
    void post();
    forms::Edit& code_box(int level);

    Program& prog;
};
