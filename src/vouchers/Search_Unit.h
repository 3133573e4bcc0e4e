#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// The search window: vouchers by a text in their descriptions, accounts by a text in
// their titles. It only shows; nothing is opened from its lists.
class TfrmSearch final : public forms::Form {
public:
    explicit TfrmSearch(Program& prog);

    forms::PageControl PageControl1 { *this, "PageControl1" };
    forms::TabSheet tsSanad { PageControl1, "tsSanad" };
    forms::Label lblSSearch { tsSanad, "lblSSearch" };
    forms::Edit txtSSearch { tsSanad, "txtSSearch" };
    forms::RadioButton rbHeaderDes { tsSanad, "rbHeaderDes" };
    forms::RadioButton rbRowDes { tsSanad, "rbRowDes" };
    forms::Button btnSSearch { tsSanad, "btnSSearch" };
    forms::GroupBox grpYear { tsSanad, "grpYear" };
    forms::RadioButton rbCurrentYear { grpYear, "rbCurrentYear" };
    forms::RadioButton rbOtherYear { grpYear, "rbOtherYear" };
    forms::Edit txtYear { grpYear, "txtYear" };
    forms::UpDown UpDown1 { grpYear, "UpDown1" };
    forms::DBGrid DBGrid1 { tsSanad, "DBGrid1" };

    forms::TabSheet tsTitles { PageControl1, "tsTitles" };
    forms::Label lblBI { tsTitles, "lblBI" };
    forms::Edit txtBI { tsTitles, "txtBI" };
    forms::RadioButton rbKol { tsTitles, "rbKol" };
    forms::RadioButton rbMoein { tsTitles, "rbMoein" };
    forms::RadioButton rbTafsil { tsTitles, "rbTafsil" };
    forms::RadioButton rbRizTafsil { tsTitles, "rbRizTafsil" };
    forms::Button btnBI { tsTitles, "btnBI" };
    forms::DBGrid DBGrid2 { tsTitles, "DBGrid2" };

    forms::Button btnClose { *this, "btnClose" };

    db::Query adoqSanad;
    db::Query adoqTitles;

    void FormCreate();
    void FormShow();
    void btnSSearchClick();
    void btnBIClick();
    void txtSSearchKeyPress(forms::KeyPressEvent& e);
    void txtBIKeyPress(forms::KeyPressEvent& e);
    void yearChoiceClick();
    void kindClick(forms::Edit& box);

private:
    void lay_out();
    void wire_events();
    // The fiscal-year code the voucher search reads, empty when none is given.
    std::string chosen_year() const;
    // The year box from the current fiscal year, once there is one.
    void set_year_box();

    Program& prog;
    bool m_shown_once = false;
};
