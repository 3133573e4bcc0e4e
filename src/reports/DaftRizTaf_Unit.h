#pragma once

#include "reports/LedgerFamily.h"

#include <string>

class Program;

// The sub-detail ledger: every voucher row of one level-1 detail account under one
// subsidiary account whose sub-detail code lies in a range, printed with the layout
// DaftRizTaf.
class TfrmDaftRizTaf final : public ledger_family::LowerLedger {
public:
    explicit TfrmDaftRizTaf(Program& prog);

    forms::ComboBox cmbTafsil { *this, "cmbTafsil" };
    forms::ComboBox cmbTafsilname { *this, "cmbTafsilname" };
    forms::ComboBox cmbRizTafsil { *this, "cmbRizTafsil" };
    forms::ComboBox cmbRiztafsilname { *this, "cmbRiztafsilname" };
    forms::ComboBox cmbRiztafsil2 { *this, "cmbRiztafsil2" };
    forms::ComboBox cmbRiztafsilname2 { *this, "cmbRiztafsilname2" };
    forms::Button btnExit { *this, "btnExit" };
    forms::Button btnClose { *this, "btnClose" };
    forms::Label lblTafsil { *this, "lblTafsil" };
    forms::Label lblRizTafsil { *this, "lblRizTafsil" };
    forms::Label lblRiztafsil2 { *this, "lblRiztafsil2" };

    // "2" to "8": the detail level whose code column the ledger reads.
    std::string strTafLevel;

    // Every box emptied: a showing starts from nothing.
    void FormShow() override;
    void FormClose(forms::CloseAction& action) override;
    void btnShowClick() override;
    void BitBtn1Click() override;

private:
    void lay_out();
    void wire_events();
    void init_moein_lists();
    void init_tafsil_lists();
    void init_riztafsil_lists();
};
