#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace db {
class Connection;
}

namespace ledger_journal {

struct Totals {
    std::int64_t debit = 0;
    std::int64_t credit = 0;
};

// Writes the complete vouchers of one fiscal year (the two-digit code the book stores) as
// a plain-text journal: a transaction a voucher, a posting a line to its general account,
// debit positive and credit negative, whole Rials without a commodity. What the general
// trial balance of that year counts, so the two can be set beside each other. Returns the
// debit and credit written per general account.
std::map<std::int64_t, Totals> write_year(db::Connection& book, const std::string& year, std::ostream& out);

}  // namespace ledger_journal
