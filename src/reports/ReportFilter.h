#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "session/ShamsiDate.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The range and state boxes alone, for the windows that read the current fiscal year
// only and have no year choice (a RangePanel's).
struct RangeBoxes {
    forms::PageControl& TabControl1;
    forms::Edit& txtSF;
    forms::Edit& txtSU;
    forms::MaskEdit& txtDF;
    forms::MaskEdit& txtDU;
    forms::RadioButton& rbTemp;
    forms::RadioButton& rbFix;

    bool by_date() const { return TabControl1.active_page_index() == 1; }
};

// The report filter's controls, borrowed from the FilterPanel that owns them.
struct FilterBoxes {
    forms::PageControl& TabControl1;
    forms::Panel& pnlS;   // the voucher range (tab 0)
    forms::Panel& pnlD;   // the date range (tab 1)
    forms::Edit& txtSF;
    forms::Edit& txtSU;
    forms::MaskEdit& txtDF;
    forms::MaskEdit& txtDU;
    forms::RadioButton& rbTemp;
    forms::RadioButton& rbFix;
    forms::RadioButton& rbBoth;
    forms::RadioButton& rbtnCurrentYear;
    forms::RadioButton& rbtnYearsFU;
    forms::Edit& txtFYear;
    forms::Edit& txtUYear;
    forms::UpDown& UpDown1;   // drives txtFYear
    forms::UpDown& UpDown2;   // drives txtUYear

    bool by_date() const { return TabControl1.active_page_index() == 1; }
    RangeBoxes range() const { return { TabControl1, txtSF, txtSU, txtDF, txtDU, rbTemp, rbFix }; }
};

namespace report_filter {

using Bindings = std::vector<std::pair<std::string, db::Value>>;

// The largest voucher number of the year, "1" when the year has none.
std::string calc_s_number(db::Query& query, const std::string& year_code);
// The general-account code and name lists, one account at the same index in both.
void init_Kcombos(db::Query& query, forms::ComboBox& cmbKno, forms::ComboBox& cmbKname,
                  const std::string& order_by = {});
// The name of the general account with that code, when there is one.
std::optional<std::string> kol_name(db::Query& query, const std::string& code);
// The handler of Enter in the general-account code box, the key swallowed: go_on (when
// given) runs first and may stop it; the code found gives the name box its name and runs
// found; a code not found empties the name box and runs missed (by default the code is
// selected for retyping).
std::function<void(forms::KeyEvent&)> general_code_enter(db::Query& query, forms::ComboBox& cmbKno,
                                                         forms::ComboBox& cmbKname, std::function<void()> found,
                                                         std::function<bool()> go_on = {},
                                                         std::function<void()> missed = {});

// The year boxes: a four-digit year from 1380 up to the year after the later of the current
// fiscal year and today's year, so that a firm still in an old fiscal year reaches its own.
int first_year();
int last_year(const std::string& current_year_code, std::chrono::system_clock::time_point now);
// Up and Down in a year box step it through its up-down; true when the key was one of
// them (and swallowed).
bool year_key(forms::UpDown& updown, forms::KeyEvent& e);

// Every activation: the date boxes get the mask of the current fiscal year and the year
// up-downs its bounds, so a change of year takes effect at once.
void activate(const FilterBoxes& f, const std::string& current_year_code, std::chrono::system_clock::time_point now);

// The warning of the range boxes of the chosen tab, when one is empty or a voucher bound
// is not a whole number.
std::optional<std::string> range_warning(const FilterBoxes& f);
std::optional<std::string> range_warning(const RangeBoxes& f);
bool year_chosen(const FilterBoxes& f);

// The condition that keeps the lines that count: those of a complete voucher. The book marks
// each line so on every write, so a report need not pair its lines with their headers to
// leave out the lines still being typed and the vouchers not yet complete.
std::string counted_lines(const std::string& lines = "bs");

enum class Headers { Joined, Absent };

// Whether the filter needs the headers joined to the lines: a date range or a state is
// the header's; the year and the voucher numbers are the lines' own as well.
Headers headers_for(const RangeBoxes& f);

// The filter's conditions in their order (counted lines, year, year join, range, state),
// each a line starting with "and", added to the query; the values to bind once the
// statement is complete are returned. With the headers absent (allowed only where the
// filter asks nothing of them) the year and the range are the lines' own and the counted
// test is left to the caller's "where": the statement then reads the lines alone.
Bindings add_conditions(db::Query& query, const FilterBoxes& f, const std::string& current_year_code,
                        Headers headers = Headers::Joined);
// The same for a window without a year choice: the current fiscal year only.
Bindings add_current_year_conditions(db::Query& query, const RangeBoxes& f, const std::string& current_year_code,
                                     Headers headers = Headers::Joined);
void bind(db::Query& query, const Bindings& values);

// The defaults when a window shows: current year unless a year radio is chosen, voucher
// range 1 to the largest number, both states, the focus on the first range box.
void defaults_on_show(const FilterBoxes& f, const std::string& largest_voucher);
// The tab change: the chosen range panel shows.
void tab_changed(const FilterBoxes& f);

// Controls put in the tab order where they stand on screen: the first at `at` among its
// siblings, the rest after it.
void tab_order_from(int at, std::initializer_list<forms::Control*> controls);

}  // namespace report_filter
