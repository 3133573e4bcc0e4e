#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "reports/report_Unit.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What the cheque list, the due-cheque report and the alert after login share: the rows
// of the layout s_pardakht, read from the cheque columns of voucher rows on one general
// account, without the cheques that have gone both into and out of that account.
namespace cheque_report {

inline constexpr const char* kLayout = "s_pardakht";

// A new statement in the query: the columns the layout reads, from hs and bs (and
// bargashti for the returned cheques), the rows with a cheque number of complete vouchers
// on the account bound as :kol; every further condition starts with "and".
void select_rows(db::Query& q, std::int64_t kol, bool returned_only = false);

// Which rows make a cheque number settled: those with a due date only, those of the
// current year only (the statement then binds :year), and whether the sums of both sides
// must be 0 instead of one row with a debit of 0 and one with a credit of 0.
struct Settled {
    bool with_due_date = false;
    bool current_year = false;
    bool by_sums = false;
};
// Leaves out every row of a settled cheque number on the account bound as :kol.
void add_not_settled(db::Query& q, const Settled& settled);

// The condition that the column lies from `from` to `to`, both ends included; the two
// dates are bound under the names given.
void add_date_range(db::Query& q, const std::string& column, const std::string& from_name, const std::string& from,
                    const std::string& to_name, const std::string& to);

// The configured code of notes receivable or payable as the statements bind it; a code
// that is not set (or no number) is a warning, and nothing.
std::optional<std::int64_t> account_code(forms::Form& window, const std::string& configured, bool payable);

// A count of days as typed: a whole number, at most 3650 days either way; anything else is
// a warning, and nothing.
std::optional<int> day_count(forms::Form& window, const std::string& typed);

// Today and the day `days` after it, as Persian dates.
struct DueWindow {
    std::string today;
    std::string end;
};
DueWindow due_window(std::chrono::system_clock::time_point now, int days);

// The due reports' parameters: the heading names the account and the days, the range is
// today to the number of days.
TfrmReport::Params due_params(const std::string& title, bool payable, int days, const DueWindow& window,
                              const std::string& year_code);

}  // namespace cheque_report
