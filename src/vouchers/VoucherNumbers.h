#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

// Voucher numbers of a fiscal year, shared by every command that writes vouchers: a saved
// voucher takes the highest saved number plus one, and a voucher still being typed sits
// under a working key of its own (its workstation's number followed by a voucher number)
// that no saved voucher and no other workstation reaches. Callers draw a number inside
// the transaction that writes the voucher, so two workstations never draw the same one.
namespace vouchers {

std::int64_t next_saved_number(db::Connection& c, const std::string& year);
std::int64_t next_atf_number(db::Connection& c, const std::string& year);

void ensure_working_keys_table(db::Connection& c);
std::int64_t lines_under(db::Connection& c, const std::string& year, std::int64_t key);
// The first working key of `sysid` from `from_number` on that nothing uses yet.
std::int64_t free_key_for(db::Connection& c, const std::string& year, std::int64_t sysid, std::int64_t from_number);
// A voucher in the making, or one about to be started, that holds `number` as its key
// moves on with its lines, so `number` can be given to a saved voucher and the two stay
// apart; its workstation reads the new key from its reservation.
void move_key_off(db::Connection& c, const std::string& year, std::int64_t number);

// The highest saved number of the year, 0 when it has none.
std::int64_t last_saved_number(db::Connection& c, const std::string& year);

// Saved numbers that change, each old number to its new one; the new numbers of the
// whole change are distinct and no number outside it takes one of them.
using NumberChanges = std::vector<std::pair<std::int64_t, std::int64_t>>;
// new = old + by for every number from first to last.
void add_shift(NumberChanges& changes, std::int64_t first, std::int64_t last, std::int64_t by);

// Gives the rows of `table` of the year whose number is an old number of `changes` the
// new one. The rows pass through numbers below every number the table holds, so no two
// rows ever share a number on the way and a unique key on the numbers holds throughout;
// with `spare_working_keys` the lines of a voucher still being typed stay where they are.
void renumber(db::Connection& c, const std::string& table, const std::string& year, const NumberChanges& changes,
    bool spare_working_keys);
// The same for the headers and lines of a year: the book's vouchers, and the invoices
// filed under them where the book has invoice tables.
void renumber_vouchers(db::Connection& c, const std::string& year, const NumberChanges& changes);

}  // namespace vouchers
