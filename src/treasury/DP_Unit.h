#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Program;
class TfrmCheqGrid;
class TfrmPCheqGrid;

// One receipt or payment: an amount that passes on a date from a payer to a receiver, kept
// as two settlement rows under one new operation number, with the cheques it takes in, pays
// out or gives, all in one transaction.
class TfrmDP final : public forms::Form {
public:
    explicit TfrmDP(Program& prog);
    ~TfrmDP() override;

    db::Query adoqTemp;

    forms::GroupBox grpRec { *this, "grpRec" };
    forms::ComboBox cmbTypeRec { grpRec, "cmbTypeRec" };
    forms::ComboBox cmbBankRec { grpRec, "cmbBankRec" };
    forms::ComboBox cmbCNameRec { grpRec, "cmbCNameRec" };
    forms::ComboBox cmbCNoRec { grpRec, "cmbCNoRec" };
    forms::ComboBox cmbCost { grpRec, "cmbCost" };
    forms::Panel pnlCheqRec { grpRec, "pnlCheqRec" };
    forms::Button btnCheqRec { pnlCheqRec, "btnCheqRec" };
    forms::Label lblCheqRecCap { pnlCheqRec, "lblCheqRecCap" };
    forms::Label lblCheqPriceRec { pnlCheqRec, "lblCheqPriceRec" };

    forms::GroupBox grpPay { *this, "grpPay" };
    forms::ComboBox cmbTypePay { grpPay, "cmbTypePay" };
    forms::ComboBox cmbBankPay { grpPay, "cmbBankPay" };
    forms::ComboBox cmbCNamePay { grpPay, "cmbCNamePay" };
    forms::ComboBox cmbCNoPay { grpPay, "cmbCNoPay" };
    forms::Panel pnlCheqPay { grpPay, "pnlCheqPay" };
    forms::Button btnCheqPay { pnlCheqPay, "btnCheqPay" };
    forms::Label lblCheqPayCap { pnlCheqPay, "lblCheqPayCap" };
    forms::Label lblCheqPricePay { pnlCheqPay, "lblCheqPricePay" };
    forms::Panel pnlPCheq { grpPay, "pnlPCheq" };
    forms::Button btnPCheq { pnlPCheq, "btnPCheq" };
    forms::Label lblPCheqCap { pnlPCheq, "lblPCheqCap" };
    forms::Label lblPCheqPrice { pnlPCheq, "lblPCheqPrice" };

    forms::GroupBox grpDetails { *this, "grpDetails" };
    forms::Label lblDate { grpDetails, "lblDate" };
    forms::MaskEdit txtDate { grpDetails, "txtDate" };
    forms::Label lblPrice { grpDetails, "lblPrice" };
    forms::Edit txtPrice { grpDetails, "txtPrice" };
    forms::Label lblDes { grpDetails, "lblDes" };
    forms::Memo memDes { grpDetails, "memDes" };

    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnNew { *this, "btnNew" };
    forms::Button btnExit { *this, "btnExit" };

    // The ids of the bank accounts, at the index of their names in the bank lists.
    std::vector<std::int64_t> Banks;

    void FormShow();
    void cmbTypeRecChange();
    void cmbTypePayChange();
    void btnCheqRecClick();
    void btnCheqPayClick();
    void btnPCheqClick();
    void btnSaveClick();
    void btnNewClick();
    void btnExitClick();

    // The pickers whose choice the next save links; null when none is held.
    TfrmCheqGrid* held_cheque_picker() const { return m_cheq_grid.get(); }
    TfrmPCheqGrid* held_leaf_picker() const { return m_pcheq_grid.get(); }

private:
    // What one side of the operation writes: its party, the text after the date, and the
    // cheques it moves.
    struct Side;

    void lay_out();
    void wire_events();
    void init_Cust_Combos();
    void init_Bank_Combos();
    void init_cmbCost();
    std::int64_t ret_new_FNO();
    void insert_into_cheqtasvieh(std::int64_t operation, bool paid_out);
    void insert_into_pcheqtasvieh(std::int64_t operation);

    void show_receiver_boxes();
    void show_payer_boxes();
    void open_customer_picker(int side);
    void name_key(forms::KeyPressEvent& e, forms::ComboBox& names, int side, const std::function<void()>& next);
    void pick_cheques(int kind, forms::Label& label);
    void show_sum(forms::Label& label, std::int64_t sum);
    std::optional<Side> receiver_side();
    std::optional<Side> payer_side();

    Program& prog;
    std::unique_ptr<TfrmCheqGrid> m_cheq_grid;
    std::unique_ptr<TfrmPCheqGrid> m_pcheq_grid;
};
