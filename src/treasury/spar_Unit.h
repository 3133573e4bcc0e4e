#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Program;

// The cheque list: the voucher rows that carry a cheque on the notes payable or the notes
// receivable account, over a range of vouchers, voucher dates or due dates, or for one
// cheque number, printed with the layout s_pardakht.
class TfrmSPar final : public forms::Form {
public:
    explicit TfrmSPar(Program& prog);

    // true: cheques payable; false: cheques receivable.
    bool boolpar = false;

    forms::PageControl TabControl1 { *this, "TabControl1" };
    forms::TabSheet TabSheet1 { TabControl1, "TabSheet1" };
    forms::TabSheet TabSheet2 { TabControl1, "TabSheet2" };
    forms::TabSheet TabSheet3 { TabControl1, "TabSheet3" };
    forms::TabSheet TabSheet4 { TabControl1, "TabSheet4" };
    forms::Panel pnlS { *this, "pnlS" };
    forms::Label lblSF { pnlS, "lblSF" };
    forms::Edit txtSF { pnlS, "txtSF" };
    forms::Label lblSU { pnlS, "lblSU" };
    forms::Edit txtSU { pnlS, "txtSU" };
    forms::Panel pnlD { *this, "pnlD" };
    forms::Label lblDF { pnlD, "lblDF" };
    forms::MaskEdit txtDF { pnlD, "txtDF" };
    forms::Label lblDU { pnlD, "lblDU" };
    forms::MaskEdit txtDU { pnlD, "txtDU" };
    forms::CheckBox chkTafsil { *this, "chkTafsil" };
    forms::Label lblTno { *this, "lblTno" };
    forms::ComboBox cmbTno { *this, "cmbTno" };
    forms::Label lblTname { *this, "lblTname" };
    forms::ComboBox cmbTname { *this, "cmbTname" };
    forms::CheckBox chkWithZero { *this, "chkWithZero" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbSNo { GroupBox1, "rbSNo" };
    forms::RadioButton rbCHNo { GroupBox1, "rbCHNo" };
    forms::RadioButton rbEDate { GroupBox1, "rbEDate" };
    forms::RadioButton rbEPrice { GroupBox1, "rbEPrice" };
    forms::CheckBox chkSYear { *this, "chkSYear" };
    forms::CheckBox chkBargashti { *this, "chkBargashti" };
    forms::Panel Panel2 { *this, "Panel2" };
    forms::RadioButton rbTemp { Panel2, "rbTemp" };
    forms::RadioButton rbFix { Panel2, "rbFix" };
    forms::RadioButton rbBoth { Panel2, "rbBoth" };
    forms::Button btnShowMoein { *this, "btnShowMoein" };
    forms::Button btnclose { *this, "btnclose" };

    db::Query adoqTemp;

    // Each writes and opens its statement in the report host's query; false (after a
    // warning) when the account is not set.
    bool build_normal_query();
    bool build_bargashti_query();
    void show_rep_by_chNo(const std::string& number);
    void init_Tafsil_comboes();
    void init_cmbTname();
    void enable_Tafsil_objects();
    void disable_Tafsil_objects();

    void FormShow();
    void FormActivate();
    void TabControl1Change();
    void btnShowMoeinClick();

private:
    void lay_out();
    void wire_events();
    bool build_query(bool returned_only);
    std::optional<std::int64_t> account();
    std::string heading() const;
    bool detail_given() const;
    void add_state_and_detail(db::Query& q);
    void run(const std::function<bool()>& build, const std::string& word, const std::string& from,
             const std::string& to);
    void ask_cheque_number();

    Program& prog;
};
