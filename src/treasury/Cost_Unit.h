#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/AccountSelectors.h"

class Program;

// Cost headings: names that receipts and payments offer as the receiving side, each
// bound to an account of the chart. Headings are added and deleted, never changed.
class TfrmCost final : public forms::Form {
public:
    explicit TfrmCost(Program& prog);

    db::Query adoqCost;   // the headings, on the suite database
    db::Query adoqTemp;   // the chart lists, on the accounting database

    forms::Label lblTitle { *this, "lblTitle" };
    forms::Label lblCost { *this, "lblCost" };
    forms::Edit txtCost { *this, "txtCost" };
    forms::Label lblKol { *this, "lblKol" };
    forms::ComboBox cmbKNo { *this, "cmbKNo" };
    forms::ComboBox cmbKName { *this, "cmbKName" };
    forms::Label lblMoein { *this, "lblMoein" };
    forms::ComboBox cmbMNo { *this, "cmbMNo" };
    forms::ComboBox cmbMName { *this, "cmbMName" };
    forms::Label lblTafsil { *this, "lblTafsil" };
    forms::ComboBox cmbTafsil { *this, "cmbTafsil" };
    forms::ComboBox cmbTafsilName { *this, "cmbTafsilName" };
    forms::Label lblRizTafsil { *this, "lblRizTafsil" };
    forms::ComboBox cmbRizTafsil { *this, "cmbRizTafsil" };
    forms::ComboBox cmbRizTafsilname { *this, "cmbRizTafsilname" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnDel { *this, "btnDel" };
    forms::Button btnExit { *this, "btnExit" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };

    void FormShow();
    void btnSaveClick();
    void btnNewClick();
    void btnDelClick();
    void DBGrid1CellClick();

private:
    void lay_out();
    void wire_events();
    void load_list();
    void clear_name();

    Program& prog;
    AccountSelectors m_selectors;
};
