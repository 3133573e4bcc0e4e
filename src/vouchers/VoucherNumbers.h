#pragma once

#include <cstdint>
#include <string>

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

}  // namespace vouchers
