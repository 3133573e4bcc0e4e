/*
 * Declares the window that fixes vouchers, with one tab page for a number range and one for a
 * month. The button, grid and query are shared by both pages, and the range picker works on the
 * window's own controls.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "vouchers/RangePicker_Unit.h"

class Program;

// Makes vouchers permanent, by a range of numbers or by a month of the year.
class TfrmFixer final : public forms::Form {
public:
    explicit TfrmFixer(Program& prog);

    forms::PageControl TabControl { *this, "TabControl" };
    forms::TabSheet tabPerSno { TabControl, "tabPerSno" };
    forms::TabSheet tabPerMonth { TabControl, "tabPerMonth" };
    forms::Panel pnlPerSno { tabPerSno, "pnlPerSno" };
    forms::Label lblFrom { pnlPerSno, "lblFrom" };
    forms::Edit txtFrom { pnlPerSno, "txtFrom" };
    forms::Label lblUntil { pnlPerSno, "lblUntil" };
    forms::Edit txtUntil { pnlPerSno, "txtUntil" };
    forms::Panel pnlPerMonth { tabPerMonth, "pnlPerMonth" };
    forms::Label lblMonth { pnlPerMonth, "lblMonth" };
    forms::ComboBox cmbMonth { pnlPerMonth, "cmbMonth" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::GroupBox grpGoTo { *this, "grpGoTo" };
    forms::RadioButton rbfirst { grpGoTo, "rbfirst" };
    forms::RadioButton rbLast { grpGoTo, "rbLast" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    db::Query adoqTemp;

    void BitBtn1Click();

private:
    void lay_out();
    void wire_events();
    void by_number();
    void by_month();
    bool any(const std::string& sql, std::int64_t lo, std::int64_t hi, const std::string& month = {});

    // Refers to the grid, query, boxes and buttons above, so it must stay declared after them: it
    // is then built after them and destroyed before them.
    RangePicker picker;
    Program& prog;
};
