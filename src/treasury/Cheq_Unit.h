/*
 * Declares the window that takes in one cheque, with its controls held as members. Each control is
 * built with its owner, the form or GroupBox1, so GroupBox1 has to be declared before the controls
 * inside it. The public handlers run on showing, New, Save and leaving the amount; the private
 * methods are the steps they and the constructor use.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

// A forward declaration is enough because the class holds only a reference to Program.
class Program;

// Registers one received cheque, not yet taken in by a receipt.
class TfrmCheq final : public forms::Form {
public:
    explicit TfrmCheq(Program& prog);

    db::Query adoqCheq;

    // Tab order is the order below: Enter walks it.
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblFDate { GroupBox1, "lblFDate" };
    forms::MaskEdit txtFDate { GroupBox1, "txtFDate" };
    forms::Label lblCHNo { GroupBox1, "lblCHNo" };
    forms::Edit txtCHNo { GroupBox1, "txtCHNo" };
    forms::Label lblEDate { GroupBox1, "lblEDate" };
    forms::MaskEdit txtEDate { GroupBox1, "txtEDate" };
    forms::Label lblCPrice { GroupBox1, "lblCPrice" };
    forms::Edit txtCPrice { GroupBox1, "txtCPrice" };
    forms::Label lblBank { GroupBox1, "lblBank" };
    forms::ComboBox cmbBank { GroupBox1, "cmbBank" };
    forms::Label lblDep { GroupBox1, "lblDep" };
    forms::Edit txtDep { GroupBox1, "txtDep" };
    forms::Label lblBCHNo { GroupBox1, "lblBCHNo" };
    forms::Edit txtBCHNo { GroupBox1, "txtBCHNo" };
    forms::Label lblHoruf { GroupBox1, "lblHoruf" };
    // Read-only in the window; its text comes from txtCPrice.
    forms::Edit txtHoruf { GroupBox1, "txtHoruf" };
    forms::Label lblACCNo { GroupBox1, "lblACCNo" };
    forms::Edit txtACCNo { GroupBox1, "txtACCNo" };
    forms::Label lblPayer { GroupBox1, "lblPayer" };
    forms::Edit txtPayer { GroupBox1, "txtPayer" };
    forms::Label lblVajh { GroupBox1, "lblVajh" };
    forms::Edit txtVajh { GroupBox1, "txtVajh" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void btnNewClick();
    void btnSaveClick();
    void txtCPriceExit();

private:
    void lay_out();
    void wire_events();
    void init_cmbBank();
    // Call only after the checks in btnSaveClick have passed.
    void insert_into_Cheq();

    // Not owned: the Program has to outlive the window.
    Program& prog;
};
