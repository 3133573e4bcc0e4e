#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>

class Program;

// A bank's statement of one chart account (general and subsidiary) in the fiscal year in
// use, typed line by line into the grid; Enter on a non-zero debit or credit stores the
// line, and lines are never deleted here.
class TfrmBList final : public forms::Form {
public:
    explicit TfrmBList(Program& prog);

    db::Query adoqBList;   // the lines of the chosen account and year
    db::Query adoqTemp;    // lookups and writes

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblKol { GroupBox1, "lblKol" };
    forms::ComboBox cmbKNo { GroupBox1, "cmbKNo" };
    forms::ComboBox cmbKName { GroupBox1, "cmbKName" };
    forms::Label lblMoein { GroupBox1, "lblMoein" };
    forms::ComboBox cmbMNo { GroupBox1, "cmbMNo" };
    forms::ComboBox cmbMName { GroupBox1, "cmbMName" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem Ins1 { PopupMenu1, "Ins1" };
    forms::Button btnEscape { *this, "btnEscape" };   // hidden: Escape closes

    // The description of the account's last line, read whenever a new line is begun.
    std::string strLastDes;

    void init_Kol_Combos();
    void init_Moein_Combos();
    void init_adoqBList();
    std::int64_t ret_new_RNO();
    bool check_if_row_exists(std::int64_t rno, const std::string& year);
    // The line in the grid, with its amounts as checked.
    void Update_BList(std::int64_t bed, std::int64_t bes);
    void insert_into_BList(std::int64_t rno, std::int64_t bed, std::int64_t bes);

    void FormShow();
    void cmbKNoKeyPress(forms::KeyPressEvent& e);
    void cmbMNoKeyPress(forms::KeyPressEvent& e);
    void cmbKNameSelect();
    void cmbMNameSelect();
    void DBGrid1KeyPress(forms::KeyPressEvent& e);
    void Ins1Click();
    void adoqBListNewRecord();

private:
    void lay_out();
    void wire_events();
    // The line in the grid stored, then a new line begun after it.
    void store_line();
    void begin_new_line();
    std::string cell(const char* field);
    void set_cell(const char* field, db::Value value);
    // Both codes as whole numbers, or a warning on the first box that is not one.
    bool codes_checked(std::int64_t& kol, std::int64_t& moein);

    Program& prog;
};
