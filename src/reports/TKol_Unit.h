#pragma once

#include "reports/TwoColumnBalance.h"

class Program;

// The two-column trial balance of the general accounts, or of the subsidiary accounts
// of one general account; the level is which run button and panel are on show.
class TfrmTKol final : public TwoColumnBalance {
public:
    explicit TfrmTKol(Program& prog);

    // Used by the main window, the report host and the account review grids.
    void init_Kcombos();

    forms::Button btnBackToTKol { *this, "btnBackToTKol" };
    forms::Button btnShowMoein { *this, "btnShowMoein" };

    void FormShow();
    void FormActivate();
    void FormClose(forms::CloseAction& action);
    void btnShowClick();
    void btnShowMoeinClick();
    void btnBackToTKolClick();

private:
    void lay_out();
    void wire_events();
    bool checks_pass(bool subsidiary);
    void run(forms::Button& button, bool subsidiary);
    void general_level();
};
