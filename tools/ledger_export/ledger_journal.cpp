#include "ledger_journal.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "reports/ReportFilter.h"

#include <string>

namespace ledger_journal {

namespace {

// A batch of vouchers a statement, so that a book of millions of lines is never held whole.
constexpr std::int64_t vouchers_per_read = 20000;

// The journal's calendar starts in 1400: the two-digit years of the 1300s cannot be told.
std::string full_year(const std::string& year)
{
    return (year < "50" ? "14" : "13") + year;
}

}  // namespace

std::map<std::int64_t, Totals> write_year(db::Connection& book, const std::string& year, std::ostream& out)
{
    db::Query last(book);
    last.sql().add("select max(\"s#\") from \"hs\" where \"syear\" = :y");
    last.param("y") = year;
    last.open();
    const std::int64_t largest = last.field(0).as_integer();

    db::Query lines(book);
    lines.sql().add("select \"hs\".\"s#\", \"hs\".\"sdate\", \"bs\".\"k#\", \"bs\".\"bed\", \"bs\".\"bes\"");
    lines.sql().add("from \"hs\" cross join \"bs\" where \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = :y");
    lines.sql().add("and \"bs\".\"syear\" = \"hs\".\"syear\" and " + report_filter::complete_vouchers());
    lines.sql().add("and \"hs\".\"s#\" between :first and :last");
    lines.sql().add("order by \"hs\".\"s#\", \"bs\".\"rno\"");
    lines.param("y") = year;

    std::map<std::int64_t, Totals> totals;
    std::string text;
    for (std::int64_t first = 1; first <= largest; first += vouchers_per_read) {
        lines.close();
        lines.param("first") = first;
        lines.param("last") = first + vouchers_per_read - 1;
        lines.open();
        std::int64_t voucher = 0;
        text.clear();
        for (; !lines.eof(); lines.next()) {
            const std::int64_t number = lines.field(0).as_integer();
            if (number != voucher) {
                voucher = number;
                const std::string date = lines.field(1).as_string();
                text += "\n" + full_year(year) + date.substr(2) + " voucher " + std::to_string(number) + "\n";
            }
            const std::int64_t account = lines.field(2).as_integer();
            const std::int64_t debit = lines.field(3).as_integer();
            const std::int64_t credit = lines.field(4).as_integer();
            text += "    " + std::to_string(account) + "  " + std::to_string(debit - credit) + "\n";
            totals[account].debit += debit;
            totals[account].credit += credit;
        }
        out << text;
    }
    return totals;
}

}  // namespace ledger_journal
