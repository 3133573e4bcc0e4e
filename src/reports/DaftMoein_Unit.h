#pragma once

#include "reports/LedgerFamily.h"

class Program;

// The subsidiary ledger: every voucher row of a range of subsidiary accounts of one
// general account, printed with the layout DaftMo.
class TfrmDaftMoein final : public ledger_family::LowerLedger {
public:
    explicit TfrmDaftMoein(Program& prog);

    forms::ComboBox cmbMno2 { *this, "cmbMno2" };
    forms::ComboBox cmbMname2 { *this, "cmbMname2" };
    forms::Button btnclose { *this, "btnclose" };
    forms::Label lblMno2 { *this, "lblMno2" };

    void FormClose(forms::CloseAction& action) override;
    void btnShowClick() override;
    void BitBtn1Click() override;

private:
    void lay_out();
    void wire_events();
    void init_moein_lists();
};
