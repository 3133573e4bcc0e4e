#pragma once

#include "platform/db/connection.h"
#include "platform/forms/color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Program;

// The suite database as the treasury keeps it: who a settlement row names (party codes),
// what kind of row it is, the operation numbers, the cheque statuses, and the one writer
// of settlement rows. Every statement here runs on the suite connection.
namespace treasury {

// Party codes of `tasvieh.c#`. A counterparty is its own `cust.c#` (above 0); a bank
// account is "-2" followed by its id, read as one number.
inline constexpr std::int64_t cash_box = -1;
inline constexpr std::int64_t cost_heading = -3;
inline constexpr std::int64_t notes_payable = -4;
inline constexpr std::int64_t notes_receivable = -5;

std::string bank_party(std::int64_t bank_id);            // 7 -> "-27", 12 -> "-212"
std::int64_t bank_party_code(std::int64_t bank_id);      // the same as a number
// The bank id a party code stands for; nothing for every other party.
std::optional<std::int64_t> bank_of_party(std::int64_t party);
// The party as lists name it: a counterparty's name, a bank's name with its id, the cash
// box or a notes account; empty for a cost heading and for a party that no longer exists.
std::string party_name(db::Connection& suite, std::int64_t party);

// Kinds of settlement row (`pkind`) and their origins (`fkind`).
inline constexpr int kind_receipt_payment = 5;
inline constexpr int kind_opening_balance = 6;
inline constexpr int kind_cheque_pass = 7;
inline constexpr int kind_cheque_clearing = 8;
inline constexpr int origin_receipt_payment = -1;
inline constexpr int origin_opening_balance = -2;
inline constexpr int origin_cheque = -3;
// The operation number of the rows that belong to no operation.
inline constexpr std::int64_t no_operation = 0;
inline constexpr std::int64_t cheque_operation = -1;
// What stands between a row's date and its text.
inline constexpr const char* des_separator = ":   ";

// A cheque status with the caption of its filter and the colour of its rows.
struct ChequeStatus {
    int value;
    const char* caption;
    forms::Color colour;
};
// `pcheq.status`: the cheques the firm issues.
extern const std::array<ChequeStatus, 4> issued_cheque_statuses;
// `cheq.status`: the cheques the firm receives.
extern const std::array<ChequeStatus, 5> received_cheque_statuses;
// The status of that value; std::out_of_range for a value no list holds.
const ChequeStatus& issued_cheque_status(int value);
const ChequeStatus& received_cheque_status(int value);

// Writes one settlement row in the caller's transaction, with the fiscal year in use, the
// workplace's warehouse number and `des` = date + text. The party is text so that "-2"
// and a bank id can be joined; it must read as a whole number.
void Insert_into_Tasvieh(Program& prog, int pkind, const std::string& party, std::int64_t operation,
                         std::int64_t bed, std::int64_t bes, const std::string& date, const std::string& text,
                         int fkind);

// Numbers drawn inside the transaction that writes them, so that no two workstations
// draw the same one (std::logic_error outside a transaction).
// The next operation: the smallest negative `f#` minus one, -1 on a book without one.
std::int64_t next_operation_number(db::Connection& suite);
// The next bank account: the highest id plus one, and above every id that settlement
// rows, cheque books or received cheques still name, so that a new account never takes
// over what a deleted one left behind. std::out_of_range past 255.
std::int64_t next_bank_id(db::Connection& suite);

// Why the bank account may not be deleted: another program's use of it, a settlement
// row other than its opening balance, a received cheque handed to it, or a cheque book.
// Nothing when it may go.
std::optional<std::string> bank_use_refusal(db::Connection& suite, std::int64_t bank_id);

}  // namespace treasury
