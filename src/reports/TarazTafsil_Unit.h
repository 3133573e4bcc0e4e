#pragma once

#include "reports/TwoColumnBalance.h"

#include <string>

class Program;

// The two-column trial balance of the level-1 detail accounts booked under one general
// and subsidiary account, or of the level-2 accounts under one level-1 account; the level
// is which run button and panel are on show.
class TfrmTTafsil final : public TwoColumnBalance {
public:
    explicit TfrmTTafsil(Program& prog);

    // Used by the account review grids before they print through this window.
    void init_MComboes(const std::string& kol);

    forms::Button btnBackToMoein { *this, "btnBackToMoein" };
    forms::Button btnBackToTafsil { *this, "btnBackToTafsil" };
    forms::ComboBox cmbMno { pnlK, "cmbMno" };
    forms::ComboBox cmbMname { pnlK, "cmbMname" };
    forms::Panel pnlT { *this, "pnlT" };
    forms::ComboBox cmbTno { pnlT, "cmbTno" };
    forms::ComboBox cmbTname { pnlT, "cmbTname" };
    forms::Button btnShowTafsil { *this, "btnShowTafsil" };
    forms::Label lblMno { pnlK, "lblMno" };
    forms::Label lblMname { pnlK, "lblMname" };
    forms::Label lblTno { pnlT, "lblTno" };
    forms::Label lblTname { pnlT, "lblTname" };

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnShowTafsilClick();
    void btnBackToMoeinClick();
    void btnBackToTafsilClick();

private:
    void lay_out();
    void wire_events();
    bool checks_pass(bool sub_detail);
    void run(forms::Button& button, bool sub_detail);
    void load_level1_detail_lists();
    void clear_detail_lists();
    void cmbMnoKeyDown(forms::KeyEvent& e);
    void cmbTnoKeyDown(forms::KeyEvent& e);
};
