#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/LevelReports.h"
#include "reports/FilterPanel.h"

#include <string>

class Program;

// The independent detail trial balances of the current fiscal year: a detail account's
// sums per subsidiary account it stands in, a level-2 account's per level-1 account, the
// turnover of every detail account of a level, and the sums of one subsidiary code under
// every general account. The openers choose the level, the caption and the run buttons.
class TfrmTafMos final : public forms::Form, public RangePanel {
public:
    explicit TfrmTafMos(Program& prog);

    // "1" to "8": the detail level whose voucher row column and chart rows the runs read.
    std::string strTafLevel = "1";

    forms::Panel pnlT { *this, "pnlT" };
    forms::Label lblTno { pnlT, "lblTno" };
    forms::ComboBox cmbTno { pnlT, "cmbTno" };
    forms::Label lblTname { pnlT, "lblTname" };
    forms::ComboBox cmbTname { pnlT, "cmbTname" };
    // The subsidiary code the independent subsidiary balance reads.
    forms::Panel pnlM { *this, "pnlM" };
    forms::Label lblMno { pnlM, "lblMno" };
    forms::ComboBox cmbMno { pnlM, "cmbMno" };
    forms::Label lblMname { pnlM, "lblMname" };
    forms::ComboBox cmbMname { pnlM, "cmbMname" };
    forms::Button btnShowMoein { *this, "btnShowMoein" };
    forms::Button btnShowMande { *this, "btnShowMande" };
    forms::Button btnShowRizTafMos { *this, "btnShowRizTafMos" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::Button btnClose { *this, "btnClose" };

    db::Query adoqTemp;

    std::string calc_s_number();
    void init_level_TComboes(const std::string& level);

    void FormShow();
    void FormActivate();
    void FormClose(forms::CloseAction& action);
    void btnShowMoeinClick();
    void btnShowMandeClick();
    void btnShowRizTafMosClick();
    void BitBtn1Click();

private:
    void lay_out();
    void wire_events();
    void init_MComboes();
    void cmbTnoKeyDown(forms::KeyEvent& e);
    void cmbMnoKeyDown(forms::KeyEvent& e);
    void focus_if_shown(forms::Control& control);
    bool checks_pass(bool detail_pair, bool subsidiary);
    // One run: the statement into the host's query, the layout printed with the drill
    // buttons (but for the turnover) modally, the from-voucher box back at 1.
    void run(forms::Button& button, const level_reports::Level& level, const std::vector<level_reports::AccountBound>& accounts,
             const std::string& file, const TfrmReport::Params& own, const std::string& date_name, bool drill);
    int level() const;

    Program& prog;
};
