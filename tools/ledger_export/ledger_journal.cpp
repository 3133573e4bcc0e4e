/*
 * Turns one fiscal year of the book into journal text and adds up debit and credit per general
 * account on the way. The year's largest voucher number bounds a loop over number ranges; each
 * range is read in voucher order, its dates are converted by a calendar built once for the year,
 * and its text is written out before the next range is read.
 */
#include "ledger_journal.h"

#include "install/counted_lines.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "reports/ReportFilter.h"
#include "session/ShamsiDate.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace ledger_journal {

namespace {

// A batch of vouchers a statement, so that a book of millions of lines is never held whole.
constexpr std::int64_t vouchers_per_read = 20000;

// The ledger tool reads Gregorian dates only: each voucher's solar date yy/mm/dd is
// written as the same day of that calendar, its first of Farvardin found by the program's
// own decoder near the 21st of March.
class Calendar final {
public:
    explicit Calendar(const std::string& year_code) : m_year(std::stoi(four_digit_year(year_code)))
    {
        using namespace std::chrono;
        // The search covers 18 to 24 March. For the solar year 1403 it starts at 18 March 2024 and
        // stops two days later, on 20 March.
        const int estimate = static_cast<int>((sys_days(year { m_year + 621 } / March / 18) - epoch).count());
        for (int n = estimate; n < estimate + 7; ++n) {
            int y = 0, m = 0, d = 0;
            DecodeShamsiDate(n, y, m, d);
            if (y == m_year && m == 1 && d == 1) {
                m_first = n;
                return;
            }
        }
        throw std::runtime_error("no first of Farvardin found for the year " + std::to_string(m_year));
    }
    std::string gregorian(const std::string& date) const
    {
        using namespace std::chrono;
        // Relies on fixed two-digit parts; the year part is not read, so the date must belong to
        // the year this calendar was built for.
        const int month = std::stoi(date.substr(3, 2));
        const int day = std::stoi(date.substr(6, 2));
        // Months 1 to 6 have 31 days and the later ones 30 until the last. For 07/01 this gives 6
        // * 31 + 0 = 186 days after the first of Farvardin.
        const int into_year = (month <= 7 ? (month - 1) * 31 : 6 * 31 + (month - 7) * 30) + day - 1;
        const year_month_day g { epoch + days { m_first + into_year } };
        char text[16];
        std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(g.year()),
                      static_cast<unsigned>(g.month()), static_cast<unsigned>(g.day()));
        return text;
    }

private:
    // Day 0 of the numbers passed to the decoder; the search and the conversion back must share
    // it.
    static constexpr std::chrono::sys_days epoch { std::chrono::year { 1899 } / 12 / 30 };
    int m_year;
    int m_first = 0;
};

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
    // Voucher numbers repeat from year to year, so lines are matched to their header by year as
    // well as by number.
    lines.sql().add("from \"hs\" cross join \"bs\" where \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = :y");
    lines.sql().add("and \"bs\".\"syear\" = \"hs\".\"syear\" and " + install::complete_voucher());
    lines.sql().add("and \"hs\".\"s#\" between :first and :last");
    // The loop below starts a new transaction whenever the number changes, so a voucher's lines
    // must arrive together.
    lines.sql().add("order by \"hs\".\"s#\", \"bs\".\"rno\"");
    lines.param("y") = year;

    const Calendar calendar(year);
    std::map<std::int64_t, Totals> totals;
    std::string text;
    // Both bounds are inclusive: 1 to 20000, then 20001 to 40000. A range is cut by voucher
    // number, so no voucher is split between two reads.
    for (std::int64_t first = 1; first <= largest; first += vouchers_per_read) {
        lines.close();
        lines.param("first") = first;
        lines.param("last") = first + vouchers_per_read - 1;
        lines.open();
        // Numbers start at 1, so 0 makes the first row of a range open a transaction.
        std::int64_t voucher = 0;
        text.clear();
        for (; !lines.eof(); lines.next()) {
            const std::int64_t number = lines.field(0).as_integer();
            if (number != voucher) {
                voucher = number;
                const std::string date = lines.field(1).as_string();
                text += "\n" + calendar.gregorian(date) + " voucher " + std::to_string(number) + " of "
                    + four_digit_date(date) + "\n";
            }
            const std::int64_t account = lines.field(2).as_integer();
            const std::int64_t debit = lines.field(3).as_integer();
            const std::int64_t credit = lines.field(4).as_integer();
            // A debit of 100 gives 100 and a credit of 100 gives -100; two spaces part the account
            // from the amount.
            text += "    " + std::to_string(account) + "  " + std::to_string(debit - credit) + "\n";
            // An account met for the first time starts from zero on both sides.
            totals[account].debit += debit;
            totals[account].credit += credit;
        }
        out << text;
    }
    return totals;
}

}  // namespace ledger_journal
