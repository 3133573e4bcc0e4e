#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/LevelReports.h"
#include "reports/FilterPanel.h"

#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class Program;

// What the four account review windows share: a trial balance of one account level on
// screen, under an options panel holding the report filter and the account boxes of the
// levels above. Each window says its level, its boxes, its drill and its print.
// The options panel, made before the filter that stands on it.
struct ReviewOptions {
    ReviewOptions(forms::Container& form, const char* name) : pnlOptions(form, name) {}
    forms::Panel pnlOptions;
};

class ReviewGrid : public forms::Form, public ReviewOptions, public FilterPanel {
public:
    struct Texts {
        const char* title;
        const char* with_zero;
        const char* code_title;
        const char* name_title;
    };

    ReviewGrid(Program& prog, std::string name, Texts texts, level_reports::Level level);

    // The general-account lists, one account at the same index in both.
    void init_Kcombos();
    // The subsidiary lists of a general account (server order).
    void init_MComboes(const std::string& kol);

    // The range and year boxes into the boxes of the same names of another window, as
    // they stand: its tab, state radios and zero-balance box stay its own.
    template <class Window>
    void copy_filter_into(Window& w)
    {
        w.txtSF.set_text(txtSF.text());
        w.txtSU.set_text(txtSU.text());
        w.txtDF.set_text(txtDF.text());
        w.txtDU.set_text(txtDU.text());
        w.txtFYear.set_text(txtFYear.text());
        w.txtUYear.set_text(txtUYear.text());
        w.rbtnCurrentYear.set_checked(rbtnCurrentYear.checked());
        w.rbtnYearsFU.set_checked(rbtnYearsFU.checked());
    }

    // What a drill hands to the grid of the next level: the boxes above, and the tab and
    // voucher state too, so that the account shows the figures it was opened from.
    void drill_filter_into(ReviewGrid& next);

    db::Query adoqReview;
    db::Query adoqTemp;

    forms::Label lblTitle { *this, "lblTitle" };
    forms::Button SpeedButton1 { *this, "SpeedButton1" };
    forms::Button btnPrint { *this, "btnPrint" };
    forms::Bevel Bevel1 { *this, "Bevel1" };
    forms::Panel pnlK { pnlOptions, "pnlK" };
    forms::Label lblKno { pnlK, "lblKno" };
    forms::ComboBox cmbKno { pnlK, "cmbKno" };
    forms::Label lblKname { pnlK, "lblKname" };
    forms::ComboBox cmbKname { pnlK, "cmbKname" };
    forms::Label lblMno { pnlK, "lblMno" };
    forms::ComboBox cmbMno { pnlK, "cmbMno" };
    forms::Label lblMname { pnlK, "lblMname" };
    forms::ComboBox cmbMname { pnlK, "cmbMname" };
    forms::Label lblTno { pnlK, "lblTno" };
    forms::ComboBox cmbTno { pnlK, "cmbTno" };
    forms::Label lblTname { pnlK, "lblTname" };
    forms::ComboBox cmbTname { pnlK, "cmbTname" };
    forms::CheckBox chkWithZero { pnlOptions, "chkWithZero" };
    forms::Button btnShow { pnlOptions, "btnShow" };
    forms::Button btnclose { pnlOptions, "btnclose" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };

    void FormActivate();
    void btnShowClick();
    void SpeedButton1Click();
    void btnPrintClick();

protected:
    // How many account box pairs the window has above its level: 0 to 3.
    void use_account_boxes(int pairs);
    void set_options_shown(bool shown);
    // The current row's code and name; nothing on an empty grid.
    std::optional<std::pair<std::string, std::string>> current_row();
    // Prints through the detail trial balance window without showing it: the level-1
    // trial balance, or with the detail account the level-2 one.
    void print_detail_trial_balance(bool sub_detail);
    // The name and has-flag of the subsidiary account, when there is one.
    std::optional<std::pair<std::string, std::string>> moein_row(const std::string& kol, const std::string& moein);
    // Enter in the voucher or date upper bound.
    std::function<void()> on_range_done;
    // The window's own checks after the range, before the year; its account bounds; its print.
    std::function<bool()> checks;
    std::function<std::vector<level_reports::AccountBound>()> accounts;
    std::function<void()> print;
    // Enter on a general code found in the list; after its name was set.
    std::function<void()> kol_found;

    Program& prog;

private:
    void wire_events();
    void lay_out();

    level_reports::Level m_level;
    int m_pairs = 0;
};
