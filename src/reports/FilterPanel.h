#pragma once

#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"

#include <initializer_list>
#include <string>

// The names a window gives the filter's panels and captions; the boxes, radios, tabs and
// up-downs carry the same names on every window.
struct FilterNames {
    const char* pnlS = "pnlS"; // the voucher range (tab 0)
    const char* pnlD = "pnlD"; // the date range (tab 1)
    const char* states = "Panel2"; // the state radios
    const char* years = "Panel3"; // the year choice
    const char* lblSF = "lblSF";
    const char* lblSU = "lblSU";
    const char* lblDF = "lblDF";
    const char* lblDU = "lblDU";
    const char* lblFYear = "lblFYear";
    const char* lblUYear = "lblUYear";
};

// The report filter of the windows that read the current fiscal year only: the range tabs
// over the voucher and the date range, and the voucher states. A window derives from it
// beside forms::Form and builds it on itself (or on a panel of its own), so the boxes stand
// on the window under their own names. Made before the window's own controls, it comes
// first in their tab order; the window moves its own to where they stand on screen
// (report_filter::tab_order_from).
class RangePanel {
public:
    RangePanel(forms::Container& parent, const FilterNames& names);
    RangePanel(const RangePanel&) = delete;
    RangePanel& operator=(const RangePanel&) = delete;

    RangeBoxes range() { return { TabControl1, txtSF, txtSU, txtDF, txtDU, rbTemp, rbFix }; }
    // Each range box beside its caption, the states in a row.
    void arrange_range();

    forms::PageControl TabControl1;
    forms::TabSheet TabSheet1;
    forms::TabSheet TabSheet2;
    forms::Panel pnlS;
    forms::Label lblSF;
    forms::Edit txtSF;
    forms::Label lblSU;
    forms::Edit txtSU;
    forms::Panel pnlD;
    forms::Label lblDF;
    forms::MaskEdit txtDF;
    forms::Label lblDU;
    forms::MaskEdit txtDU;
    forms::Panel Panel2;
    forms::RadioButton rbTemp;
    forms::RadioButton rbFix;
    forms::RadioButton rbBoth;

protected:
    ~RangePanel() = default;
};

// The whole report filter: the range and the states, and the choice of the current fiscal
// year or a range of years.
class FilterPanel : public RangePanel {
public:
    FilterPanel(forms::Container& parent, const FilterNames& names);

    FilterBoxes filter()
    {
        return { TabControl1, pnlS, pnlD, txtSF, txtSU, txtDF, txtDU, rbTemp, rbFix, rbBoth, rbtnCurrentYear,
            rbtnYearsFU, txtFYear, txtUYear, UpDown1, UpDown2 };
    }
    // The captions and the state every window gives the filter when it is made.
    void lay_out_filter(const std::string& tab0_caption, const std::string& tab1_caption);
    // The filter top to bottom, its captions set; the window places it in its arrangement.
    forms::Arrangement filter_arrangement();
    // Up and Down in a year box step its up-down.
    void wire_year_keys();

    forms::Panel Panel3;
    forms::RadioButton rbtnCurrentYear;
    forms::RadioButton rbtnYearsFU;
    forms::Label lblFYear;
    forms::Edit txtFYear;
    forms::UpDown UpDown1; // drives txtFYear
    forms::Label lblUYear;
    forms::Edit txtUYear;
    forms::UpDown UpDown2; // drives txtUYear

protected:
    ~FilterPanel() = default;
};
