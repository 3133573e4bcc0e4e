#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <optional>
#include <string>
#include <utility>

class Program;

// The follow-up list: the lines of followed-up accounts that carry a follow-up date and
// note, narrowed by a range of follow-up dates. It opens no voucher.
class TfrmPeygiriShow final : public forms::Form {
public:
    explicit TfrmPeygiriShow(Program& prog);

    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblFrom { GroupBox1, "lblFrom" };
    forms::MaskEdit txtFDate { GroupBox1, "txtFDate" };
    forms::Button btnFClear { GroupBox1, "btnFClear" };
    forms::Label lblTo { GroupBox1, "lblTo" };
    forms::MaskEdit txtUDate { GroupBox1, "txtUDate" };
    forms::Button btnUClear { GroupBox1, "btnUClear" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query adoqPeygiri;

    void FormShow();
    void txtFDateKeyPress(forms::KeyPressEvent& e);
    void txtUDateKeyPress(forms::KeyPressEvent& e);

private:
    void lay_out();
    void wire_events();
    // Sets the range in force from the boxes and narrows the loaded rows to it.
    void apply_filter();
    void filter_rows();

    Program& prog;
    // From and to dates of the range in force (to empty: open-ended); it outlives a show.
    std::optional<std::pair<std::string, std::string>> m_range;
};
