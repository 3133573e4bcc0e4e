#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>

class Program;

// The receipts and payments recorded so far, two rows to an operation with the name of
// each side, narrowed by a filter on the loaded rows; an operation is deleted whole and
// the later ones move up, so that the numbers stay without a gap.
class TfrmDPGrid final : public forms::Form {
public:
    explicit TfrmDPGrid(Program& prog);

    db::Query adoqDP;

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::GroupBox grpFilter { *this, "grpFilter" };
    forms::CheckBox chkRec { grpFilter, "chkRec" };
    forms::Edit txtRec { grpFilter, "txtRec" };
    forms::CheckBox chkPay { grpFilter, "chkPay" };
    forms::Edit txtPay { grpFilter, "txtPay" };
    forms::CheckBox chkDes { grpFilter, "chkDes" };
    forms::Edit txtDes { grpFilter, "txtDes" };
    forms::CheckBox chkDate { grpFilter, "chkDate" };
    forms::MaskEdit txtDate { grpFilter, "txtDate" };
    forms::CheckBox chkPriceFrom { grpFilter, "chkPriceFrom" };
    forms::Edit txtPriceFrom { grpFilter, "txtPriceFrom" };
    forms::CheckBox chkPriceUntil { grpFilter, "chkPriceUntil" };
    forms::Edit txtPriceUntil { grpFilter, "txtPriceUntil" };
    forms::Button btnShowAll { grpFilter, "btnShowAll" };
    forms::Button btnDel { *this, "btnDel" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void init_adoqDP();
    void filter_adoqDP();
    void btnShowAllClick();
    void btnDelClick();

private:
    void lay_out();
    void wire_events();
    void delete_from_tasvieh(std::int64_t operation, std::int64_t row_id);

    Program& prog;
};
