#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/AccountSelectors.h"

#include <cstdint>
#include <optional>
#include <string>

class Program;

// The firm's bank accounts: bank, branch, number and holder, the chart account each is
// bound to, and its opening balance as a settlement row. The window lives for the whole
// run and owns the suite query the other treasury windows borrow.
class TfrmBanks final : public forms::Form {
public:
    explicit TfrmBanks(Program& prog);

    // The suite query that other windows borrow.
    db::Query adoqTempTirbel;
    db::Query adoqBank;

    // Tab order is the order below: Enter walks it.
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblBank { GroupBox1, "lblBank" };
    forms::ComboBox cmbBank { GroupBox1, "cmbBank" };
    forms::Label lblDep { GroupBox1, "lblDep" };
    forms::Edit txtDep { GroupBox1, "txtDep" };
    forms::Label lblAcc { GroupBox1, "lblAcc" };
    forms::Edit txtAcc { GroupBox1, "txtAcc" };
    forms::Label lblOwner { GroupBox1, "lblOwner" };
    forms::Edit txtOwner { GroupBox1, "txtOwner" };
    forms::Label lblMojoodi { GroupBox1, "lblMojoodi" };
    forms::Edit txtMojoodi { GroupBox1, "txtMojoodi" };
    forms::Label lblKol { GroupBox1, "lblKol" };
    forms::ComboBox cmbKNo { GroupBox1, "cmbKNo" };
    forms::ComboBox cmbKName { GroupBox1, "cmbKName" };
    forms::Label lblMoein { GroupBox1, "lblMoein" };
    forms::ComboBox cmbMNo { GroupBox1, "cmbMNo" };
    forms::ComboBox cmbMName { GroupBox1, "cmbMName" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Button btnSave { GroupBox1, "btnSave" };
    forms::Button btnNew { GroupBox1, "btnNew" };
    forms::Button btnNewDC { GroupBox1, "btnNewDC" };
    forms::Label lblTafsil { GroupBox1, "lblTafsil" };
    forms::ComboBox cmbTafsil { GroupBox1, "cmbTafsil" };
    forms::Label lblRizTafsil { GroupBox1, "lblRizTafsil" };
    forms::ComboBox cmbRizTafsil { GroupBox1, "cmbRizTafsil" };
    forms::ComboBox cmbTafsilName { GroupBox1, "cmbTafsilName" };
    forms::ComboBox cmbRizTafsilname { GroupBox1, "cmbRizTafsilname" };
    forms::CheckBox chkActive { GroupBox1, "chkActive" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnDelete { *this, "btnDelete" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnNewDCClick();
    void DBGrid1CellClick();

    // The bank name list: the usual banks and every name stored, each once, sorted.
    void init_cmbBank();
    void init_adoqBank();

private:
    void lay_out();
    void wire_events();
    // The first failed check, told to the user; false when the account may be saved.
    bool check_and_showwarning();
    std::optional<std::int64_t> check_if_bank_exists();
    void update_bank(std::int64_t id);
    void insert_into_bank(std::int64_t id);
    void save_opening_balance(std::int64_t id);
    // The selected account of the list; nothing when the list is empty.
    std::optional<std::int64_t> selected_id();

    Program& prog;
    AccountSelectors m_selectors;
};
