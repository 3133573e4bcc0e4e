#pragma once

#include "platform/db/connection.h"

#include <cstdint>
#include <string>
#include <vector>

// What the year-end postings share: fiscal-year codes across the century, the balances of
// saved vouchers and the writing of a voucher's header and lines.
namespace yearend {

// Two-digit codes, zero-padded: after "09" comes "10", after "99" comes "00".
std::string next_year_code(const std::string& code);
std::string previous_year_code(const std::string& code);
// The distinct fiscal years of `hs`, oldest first by their four-digit year.
std::vector<std::string> years_in_hs(db::Connection& c);

// A voucher line's account and amounts; the levels below 2 are always 0.
struct Line {
    std::int64_t k = 0;
    std::int64_t m = 0;
    std::int64_t t1 = 0;
    std::int64_t t2 = 0;
    std::int64_t bed = 0;
    std::int64_t bes = 0;
};

struct Header {
    std::int64_t sno = 0;
    std::string sdate;
    int skind = 0;
    std::string sstatus;
    std::string sdes;
    std::string syear;
    std::string ufix;
    std::string tem;
    std::string fix;
    std::int64_t atf = 0;
};

void insert_header(db::Connection& c, const Header& h);
void insert_line(db::Connection& c, const std::string& year, std::int64_t sno, std::int64_t rno, const Line& line,
                 const std::string& des, const std::string& edate);

// Debit and credit totals per account of the saved vouchers of a year: in `bed` and `bes`.
// What the closing voucher reverses, in the order it writes them: subsidiary accounts
// without detail accounts, then level-1 accounts without level 2, then level-2 accounts.
std::vector<Line> closing_balances(db::Connection& c, const std::string& year);
// Balances the closing would leave standing: codes outside the chart, detail codes that do
// not fit their subsidiary account, accounts held below level 2.
std::vector<Line> unclosed_balances(db::Connection& c, const std::string& year);

// `k-m-t1-t2`, as a list of accounts shows one.
std::string account_text(const Line& line);

}  // namespace yearend
