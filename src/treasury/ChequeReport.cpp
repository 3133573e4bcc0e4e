/*
 * Builds the statement and parameters of the cheque reports from voucher rows. select_rows starts
 * the statement and binds :kol; add_not_settled and add_date_range append conditions beginning
 * with "and", so they must come after it. account_code and day_count turn text into numbers, or
 * warn and return nothing. due_window and due_params then prepare the dates and headings.
 */
#include "treasury/ChequeReport.h"

#include "reports/LevelReports.h"
#include "reports/ReportFilter.h"
#include "reports/ReportTexts.h"
#include "session/ShamsiDate.h"
#include "session/ShamsiDateSql.h"
#include "session/Text.h"
#include "treasury/TreasuryTexts.h"
#include "reports/report_Unit.h"

namespace cheque_report {

namespace tx = treasury_texts;

void select_rows(db::Query& q, std::int64_t kol, bool returned_only)
{
    q.close();
    auto& sql = q.sql();
    sql.clear();
    sql.add("select \"hs\".\"s#\" as \"s#\", \"hs\".\"sdate\" as \"sdate\", \"bs\".\"des\" as \"sdes\", \"bs\".\"edate\" as \"edate\",");
    sql.add("  \"bs\".\"bed\" as \"bed\", \"bs\".\"bes\" as \"bes\", \"bs\".\"ch#\" as \"ch#\"");
    sql.add(returned_only ? "from \"hs\", \"bs\", \"bargashti\"" : "from \"hs\", \"bs\"");
    // Vouchers are matched on number and year together, so rows of another year with the same
    // number are not mixed in.
    sql.add("where \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = \"bs\".\"syear\"");
    if (returned_only)
        sql.add("and \"bs\".\"ch#\" = \"bargashti\".\"c#\"");
    // The coalesce treats a null cheque number and an empty one alike: both rows are dropped.
    sql.add("and \"bs\".\"k#\" = :kol and " + report_filter::counted_lines() + " and coalesce(\"bs\".\"ch#\", '') <> ''");
    q.param("kol") = kol;
}

// The subquery must not yield a null, because "not in" would then accept no row at all; its
// coalesce condition prevents that. It reuses :kol, so select_rows has to bind the account.
void add_not_settled(db::Query& q, const Settled& settled)
{
    auto& sql = q.sql();
    // Grouped once over the account's cheque rows, not tested row by row.
    sql.add("and \"bs\".\"ch#\" not in (select \"sb\".\"ch#\" from \"bs\" as \"sb\"");
    sql.add("  where " + report_filter::counted_lines("sb") + " and \"sb\".\"k#\" = :kol and coalesce(\"sb\".\"ch#\", '') <> ''");
    if (settled.with_due_date)
        sql.add(std::string("  and \"sb\".\"edate\" <> '") + report_texts::kEmptyDate + "'");
    // :year is only named here; the caller has to bind it before opening the query.
    if (settled.current_year)
        sql.add("  and \"sb\".\"syear\" = :year");
    sql.add("  group by \"sb\".\"ch#\"");
    // By sums, each side has to total 0 on its own. Otherwise a row of debit 500, credit 0 and one
    // of debit 0, credit 500 settle the number, while the first row alone does not.
    if (settled.by_sums)
        sql.add("  having coalesce(sum(\"sb\".\"bed\"), 0) = 0 and coalesce(sum(\"sb\".\"bes\"), 0) = 0)");
    else
        sql.add("  having sum(case when \"sb\".\"bed\" = 0 then 1 else 0 end) > 0"
                " and sum(case when \"sb\".\"bes\" = 0 then 1 else 0 end) > 0)");
}

// Years are widened to four digits because the comparison is made on text, where "99/12/29" would
// sort after "00/01/01". Two ranges in one statement need different parameter names.
void add_date_range(db::Query& q, const std::string& column, const std::string& from_name, const std::string& from,
                    const std::string& to_name, const std::string& to)
{
    q.sql().add("and " + four_digit_year_sql(column, YearColumn::Text) + " between :" + from_name + " and :" + to_name);
    q.param(from_name) = four_digit_date(from);
    q.param(to_name) = four_digit_date(to);
}

// At most nine digits are accepted, so the conversion cannot overflow. `payable` only chooses the
// warning.
std::optional<std::int64_t> account_code(forms::Form& window, const std::string& configured, bool payable)
{
    const std::string code = text::trim_blanks(configured);
    if (!text::all_digits(code) || code.size() > 9) {
        level_reports::warn(window, payable ? tx::noParCode : tx::noDarCode);
        return std::nullopt;
    }
    return std::stoll(code);
}

// "-0030" loses its sign, then its leading zeros, and returns -30. Only one sign is removed, so
// "--5" is refused. The size is tested before std::stoi, which therefore never sees more than four
// digits.
std::optional<int> day_count(forms::Form& window, const std::string& typed)
{
    std::string digits = text::trim_blanks(typed);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.erase(0, 1);
    if (!text::all_digits(digits)) {
        level_reports::warn(window, tx::daysNotWhole);
        return std::nullopt;
    }
    const auto first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
    if (significant.size() > 4 || std::stoi(significant) > 3650) {
        level_reports::warn(window, tx::daysTooMany);
        return std::nullopt;
    }
    const int days = std::stoi(significant);
    return negative ? -days : days;
}

// Both dates come from the same moment, so midnight cannot fall between them. Negative days put
// the end before today.
DueWindow due_window(std::chrono::system_clock::time_point now, int days)
{
    const double today = date_value(now);
    return { MiladyToShamsi(today), MiladyToShamsi(today + days) };
}

// The range runs from a date in a1 to a count in a2: for 30 days, a2 is "30" and the word for day,
// not the window's end date.
TfrmReport::Params due_params(const std::string& title, bool payable, int days, const DueWindow& window,
                              const std::string& year_code)
{
    const std::string n = std::to_string(days);
    const std::string asnad = payable ? std::string(tx::dueParHead) + n + " " + tx::day + " "
                                      : std::string(tx::dueDarHead) + n + " " + tx::day;
    return {
        { "title", title },
        { "asnad", asnad },
        { "b1", tx::bEDate },
        { "b2", tx::bEDate },
        { "a1", window.today },
        { "a2", n + " " + tx::day },
        { "Date", window.today },
        { "year", four_digit_year(year_code) },
    };
}

}  // namespace cheque_report
