#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/FilterPanel.h"
#include "reports/report_Unit.h"

#include <functional>
#include <optional>
#include <string>

class Program;

// The eight-column trial balance of every account level: per account the opening voucher's
// debit and credit apart from the turnover of the rest of the fiscal year; the layouts
// derive the totals and the closing balance from these four sums.
namespace eight_column {

enum class Level {
    General,      // K#, Cname
    Subsidiary,   // k#, cname1 (subsidiary), m#, cname2 (general)
    Detail,       // k#, cname1 (general), m#, cname2 (subsidiary), j#, cname3
    DetailPair,   // as Detail, then t#, cname4 (the level-2 detail account)
};

// The account range of a run: all accounts, or the codes from and to (both included) of
// the level's own account (the general code above the detail levels, the deepest detail
// code below). Codes are whole numbers already checked by the window.
struct Range {
    bool all = true;
    std::string from;
    std::string to;
};

// The level's balance into the query, opened: the current fiscal year's complete vouchers
// the boxes select, the opening voucher's rows in bds1/bss1 and every other row in
// bds2/bss2, in code order. A line without a detail account counts under code 0 whether
// or not the detail table has its code-0 row.
void balance(db::Query& q, Level level, const Range& range, const RangeBoxes& f, const std::string& current_year);

// One run of a window: its button disabled until the host closes (also on failure), the
// balance printed through the layout modally without drill buttons, then after_run.
// date_name is the spelling the layout gives today's date.
void run(Program& prog, forms::Button& button, Level level, const Range& range, const RangeBoxes& f,
         const std::string& file, const std::string& date_name, const std::function<void()>& after_run);

// At creation: the tabs' and radios' captions, the date tab's panel hidden, the design mask
// (no year digits fixed).
void created(RangePanel& p);
// The window as both eight-column windows show it: the heading over the range tabs and
// panel, the states, the all-accounts box over the account range; both run buttons share
// the one spot, since only one shows at a time, and the Escape buttons are not to be seen.
struct Layout {
    forms::Label& heading;
    forms::CheckBox& all;
    forms::Panel& accounts;
    forms::Label& from;
    forms::ComboBox& from_code;
    forms::ComboBox& from_name;
    forms::Label& to;
    forms::ComboBox& to_code;
    forms::ComboBox& to_name;
    forms::Button& run;
    forms::Button& other_run;
    forms::Button& close;
    forms::Button& exit;
};
forms::Arrangement arrangement(RangePanel& p, const Layout& l);

// The range boxes' keys: Enter walks from each from-box to its to-box and runs at the
// to-box; a date box selects its text when entered or clicked; the tab change swaps the
// panels and leaves the focus where it is.
void wire_range(RangePanel& p, std::function<void()> run);
// The voucher range 1 to the year's largest number, both states.
void reset_range(RangePanel& p, const std::string& largest_voucher);
// The range box of the chosen tab, focused with its text selected.
void focus_range(const RangeBoxes& f);

// A from or to account pair: every key in the code box empties the name (digits only);
// Enter looks the code up by name_of: found, the name shows and next runs; not found, the
// code stays selected. A pick in either list sets the partner at the same index.
void wire_bound(forms::ComboBox& code, forms::ComboBox& name,
                std::function<std::optional<std::string>(const std::string&)> name_of, std::function<void()> next);

// The range of the tab, then (unless all accounts) both code boxes, each failure warned
// with the message and, for a code box, focused there. True when all pass.
bool checks_pass(forms::Form& window, const RangeBoxes& f, bool all, forms::ComboBox& from, forms::ComboBox& to,
                 const std::string& message);

}  // namespace eight_column
