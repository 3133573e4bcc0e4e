/*
 * Builds the filter that report windows carry: the range tabs, the voucher and date boxes, the
 * state radios and the year choice. The constructors create the controls and cap the voucher
 * digits; lay_out_filter then sets captions and the starting state, and filter_arrangement places
 * the panels. A window makes these calls itself and puts the returned arrangement into its own.
 */
#include "reports/FilterPanel.h"

#include "reports/ReportTexts.h"

RangePanel::RangePanel(forms::Container& parent, const FilterNames& names)
    : TabControl1(parent, "TabControl1")
    , TabSheet1(TabControl1, "TabSheet1")
    , TabSheet2(TabControl1, "TabSheet2")
    , pnlS(parent, names.pnlS)
    , lblSF(pnlS, names.lblSF)
    , txtSF(pnlS, "txtSF")
    , lblSU(pnlS, names.lblSU)
    , txtSU(pnlS, "txtSU")
    , pnlD(parent, names.pnlD)
    , lblDF(pnlD, names.lblDF)
    , txtDF(pnlD, "txtDF")
    , lblDU(pnlD, names.lblDU)
    , txtDU(pnlD, "txtDU")
    , Panel2(parent, names.states)
    , rbTemp(Panel2, "rbTemp")
    , rbFix(Panel2, "rbFix")
    , rbBoth(Panel2, "rbBoth")
{
    // A voucher number is an int: more digits would fail at Show instead of stopping here.
    txtSF.set_max_length(forms::WholeNumber::Int);
    txtSU.set_max_length(forms::WholeNumber::Int);
}

void RangePanel::arrange_range()
{
    using A = forms::Arrangement;
    // Voucher wording is the default. A window whose range counts something else must set these
    // two captions after this call, as TfrmFactRep does, or they are overwritten here.
    lblSF.set_caption(report_texts::kFromSanad);
    lblSU.set_caption(report_texts::kToSanad);
    lblDF.set_caption(report_texts::kFromDate);
    lblDU.set_caption(report_texts::kToDate);
    pnlS.set_arrangement(A::fields({ { lblSF, txtSF }, { lblSU, txtSU } }, 2));
    pnlD.set_arrangement(A::fields({ { lblDF, txtDF }, { lblDU, txtDU } }, 2));
    Panel2.set_arrangement(A::row({ rbTemp, rbFix, rbBoth, A::stretch() }));
}

FilterPanel::FilterPanel(forms::Container& parent, const FilterNames& names)
    : RangePanel(parent, names)
    , Panel3(parent, names.years)
    , rbtnCurrentYear(Panel3, "rbtnCurrentYear")
    , rbtnYearsFU(Panel3, "rbtnYearsFU")
    , lblFYear(Panel3, names.lblFYear)
    , txtFYear(Panel3, "txtFYear")
    , UpDown1(Panel3, "UpDown1")
    , lblUYear(Panel3, names.lblUYear)
    , txtUYear(Panel3, "txtUYear")
    , UpDown2(Panel3, "UpDown2")
{
}

void FilterPanel::lay_out_filter(const std::string& tab0_caption, const std::string& tab1_caption)
{
    TabSheet1.set_caption(tab0_caption);
    TabSheet2.set_caption(tab1_caption);
    // The filter starts on the first tab, so the date panel is hidden to match it.
    TabControl1.set_active_page(&TabSheet1);
    pnlD.set_visible(false);
    txtDF.set_edit_mask(report_texts::kDesignDateMask);
    txtDU.set_edit_mask(report_texts::kDesignDateMask);
    rbTemp.set_caption(report_texts::kTemp);
    rbFix.set_caption(report_texts::kFix);
    rbBoth.set_caption(report_texts::kBoth);
    rbtnCurrentYear.set_caption(report_texts::kCurrentYear);
    rbtnYearsFU.set_caption(report_texts::kYearsFU);
    for (auto* box : { &txtSF, &txtSU })
        box->on_key_press = [](forms::KeyPressEvent& e) { forms::refuse_non_digit(e); };
    // Nobody types a year: the boxes are read-only and change through their up-downs, by mouse or
    // by the keys that year_key handles.
    txtFYear.set_read_only(true);
    txtUYear.set_read_only(true);
    UpDown1.set_associate(&txtFYear);
    UpDown2.set_associate(&txtUYear);
    // Both boxes start on the same year, so the range is a single year until one of them is
    // changed.
    txtFYear.set_text(std::to_string(report_filter::first_year()));
    txtUYear.set_text(std::to_string(report_filter::first_year()));
}

forms::Arrangement FilterPanel::filter_arrangement()
{
    using A = forms::Arrangement;
    lblFYear.set_caption(report_texts::kFromYear);
    lblUYear.set_caption(report_texts::kToYear);
    arrange_range();
    Panel3.set_arrangement(A::column({
        A::row({ rbtnCurrentYear, A::stretch() }),
        A::row({ rbtnYearsFU, A::stretch() }),
        A::fields({ { lblFYear, A::row({ txtFYear, UpDown1 }) }, { lblUYear, A::row({ txtUYear, UpDown2 }) } }, 2),
    }));
    // Both range panels stand in the column; which of them shows depends on visibility, set at the
    // start and again on a tab change.
    return A::column({ TabControl1, pnlS, pnlD, Panel2, Panel3 });
}

void FilterPanel::wire_year_keys()
{
    // These assignments replace the whole key handler. ledger_family::wire_filter sets its own on
    // the same boxes with Enter added, so calling this after it would lose the Enter step.
    txtFYear.on_key_down = [this](forms::KeyEvent& e) { report_filter::year_key(UpDown1, e); };
    txtUYear.on_key_down = [this](forms::KeyEvent& e) { report_filter::year_key(UpDown2, e); };
}
