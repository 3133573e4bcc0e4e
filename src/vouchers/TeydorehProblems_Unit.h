#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>
#include <vector>

class Program;

// The nature adjustment: balances of the current year that run against the nature of
// their general account, each moved onto a chosen account by one voucher of kind 6.
class TfrmTeydorehProblems final : public forms::Form {
public:
    explicit TfrmTeydorehProblems(Program& prog);

    forms::StringGrid StringGrid1 { *this, "StringGrid1" };
    // Out of sight: the names of each row's new codes, read back as hints.
    forms::StringGrid StringGrid2 { *this, "StringGrid2" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Label lblDate { GroupBox1, "lblDate" };
    forms::MaskEdit mskDate { GroupBox1, "mskDate" };
    forms::Button btnTadil { GroupBox1, "btnTadil" };
    forms::Button btnPrint { *this, "btnPrint" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query ADOQuery1;
    db::Query adoqTemp;

    // What the pickers hand back, and this window's own name look-up.
    std::string strKol;
    std::string strKolName;
    std::string strMoein;
    std::string strMoeinName;
    std::string strTafsil;
    std::string strTafsilName;
    std::string strRizTafsil;
    std::string strRizTafsilName;
    std::string Tr;
    std::string strMaxSanad;

    // One balance against nature: the account's codes, the amount and its side.
    struct AgainstNature {
        std::string kol, moein, tafsil, riz;
        std::int64_t amount = 0;
        std::string side{};
    };
    // The balances against nature of the current year; with `during_period_only`, only
    // where the nature is enforced while the year runs.
    std::vector<AgainstNature> against_nature(bool during_period_only);
    // Debit minus credit of one account of the current year's saved vouchers.
    std::int64_t Ret_Gardesh_Hesab(const std::string& kol, const std::string& moein, const std::string& riz,
                                   const std::string& tafsil);
    // Digits grouped by three with commas: "1234567" gives "1,234,567".
    static std::string Hundreds_Comma(const std::string& digits);
    void init_Tafsil(const std::string& code, int level);

    void FormShow();
    void StringGrid1KeyPress(forms::KeyPressEvent& e);
    void StringGrid1MouseDown();
    void mskDateKeyPress(forms::KeyPressEvent& e);
    void txtDesKeyPress(forms::KeyPressEvent& e);
    void btnTadilClick();
    void btnPrintClick();

private:
    void lay_out();
    void wire_events();
    void choose_kol(int row);
    void choose_moein(int row);
    void choose_tafsil(int row);
    void choose_riz(int row);
    // The new codes equal the old ones: refused, emptied, back to the new general code.
    bool same_as_old(int row);
    void move_on(int row);
    // The first code the row still lacks before `col`, with its warning; true when one does.
    bool lacks_before(int row, int col, const std::vector<const char*>& warnings);
    void clear_new(int row);
    void warn(const std::string& text);
    void post();

    Program& prog;
};
