#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/ReportFilter.h"
#include "reports/report_Unit.h"

#include <functional>
#include <string>
#include <vector>

class Program;

// The two-column trial balances and the ledgers are one report each, read one account
// level further down the chart every time: these build them for any level.
namespace level_reports {

// One account level as the voucher rows and the chart name it.
struct Level {
    std::vector<std::string> row_keys;     // the voucher row's columns naming the account
    std::string chart;                     // the chart table of the level
    std::vector<std::string> chart_keys;   // its columns matching row_keys, in order
    int detail_level = 0;                  // Tafsil's tl; 0 above the detail accounts
    std::string code_alias;                // the printed code column
    std::string name_column;               // the chart's name column
    // Printed before the code: the upper chart keys under these aliases (none: the code alone).
    std::vector<std::string> upper_aliases{};
    // A voucher row column summed apart and printed after the name, with no chart row of its
    // own to join: its code 0 counts whether or not the placeholder row is there.
    std::string free_key{};
    std::string free_alias{};
};

Level general_level();
Level subsidiary_level();
// The detail accounts of level 1 to 8, read from the voucher row's t#<level>.
Level detail_level(int level, const std::string& code_alias);
// A level as the windows keep it, "1" to "8".
int level_number(const std::string& text);

// A condition on a voucher row's own account column: equal to one code, or between two
// (to not empty). Codes are whole numbers already checked by the window.
struct AccountBound {
    std::string column;
    std::string from;
    std::string to;
};

// The trial balance of the level into the query, opened: the rows the filter selects on
// these accounts, summed per account of the level and named from the chart, in code
// order; with_zero keeps the accounts whose two sides are equal. balance_columns adds the
// balance on its side, bedmande or besmande (the other 0), as the review grids show it.
void trial_balance(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts, const FilterBoxes& f,
                   const std::string& current_year, bool with_zero, bool balance_columns = false);

// Which accounts a trial balance leaves out.
enum class Zeros {
    Keep,           // none
    DropBalanced,   // those whose two sides are equal
    DropEmpty,      // those with nothing on either side
};
// The same over the current fiscal year alone, for the windows without a year choice.
void trial_balance(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts, const RangeBoxes& f,
                   const std::string& current_year, Zeros zeros);

// The ledger of the level into the query, opened: every voucher row the filter selects on
// these accounts by year, voucher and credit, or one line per voucher and account when
// aggregated. A row counts whether or not the chart has a row for its detail code.
void ledger(db::Query& q, const Level& level, const std::vector<AccountBound>& accounts, const FilterBoxes& f,
            const std::string& current_year, bool aggregated, const std::string& name_alias = "Kname");

// A trial balance's parameters: title, the window's own, Date, the range of the tab, year.
TfrmReport::Params trial_params(Program& prog, const FilterBoxes& f, const TfrmReport::Params& own);
// The same for the range boxes alone; date_name is the layout's spelling of today's date.
TfrmReport::Params trial_params(Program& prog, const RangeBoxes& f, const TfrmReport::Params& own,
                                const std::string& date_name = "Date");
// A ledger's: title, Date, S1 and S2 (the dates on the date tab), year, the window's own.
TfrmReport::Params ledger_params(Program& prog, const FilterBoxes& f, const TfrmReport::Params& own);

// A ledger run: the statement into the host's query, the layout printed with the drill
// buttons and shown without waiting, the from-voucher box back at 1.
void run_ledger(Program& prog, forms::Button& button, const FilterBoxes& f, const Level& level,
                const std::vector<AccountBound>& accounts, const std::string& file, const TfrmReport::Params& own,
                bool aggregated = false, const std::string& name_alias = "Kname");

// A run with the window's button disabled; the button comes back also when it fails.
void with_button_disabled(forms::Button& button, const std::function<void()>& run);

// A warning with one OK button under the window's caption; false, so a check can return it.
bool warn(forms::Form& window, const std::string& text);

}  // namespace level_reports
