#pragma once

#include "reports/LedgerFamily.h"

#include <string>

class Program;

// The detail ledger: every voucher row of one subsidiary account whose detail code of
// the ledger's level lies in a range, printed with the layout DaftJo.
class TfrmDaftTaf final : public ledger_family::LowerLedger {
public:
    explicit TfrmDaftTaf(Program& prog);

    forms::ComboBox cmbTafsil { *this, "cmbTafsil" };
    forms::ComboBox cmbTafsilname { *this, "cmbTafsilname" };
    forms::ComboBox cmbTafsil2 { *this, "cmbTafsil2" };
    forms::ComboBox cmbTafsilname2 { *this, "cmbTafsilname2" };
    forms::Button btnClose { *this, "btnClose" };
    forms::Label lblTafsil { *this, "lblTafsil" };
    forms::Label lblTafsil2 { *this, "lblTafsil2" };

    // "1" to "8": the detail level whose code column the ledger reads.
    std::string strTafLevel;

    void FormClose(forms::CloseAction& action) override;
    void btnShowClick() override;
    void BitBtn1Click() override;

private:
    void lay_out();
    void wire_events();
    void init_moein_lists();
    void init_tafsil_lists();
};
