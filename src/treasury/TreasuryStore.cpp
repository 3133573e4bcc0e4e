/*
 * Keeps the treasury's rules for naming parties, numbering operations and bank accounts, and
 * reading cheque statuses. A bank id is folded into a negative party code and unfolded again by
 * bank_of_party, which both the naming of parties and the search for ids in use depend on.
 * Settlement rows go through Insert_into_Tasvieh, with the operation number passed in by the
 * caller. The two numbering functions demand an open transaction, since the number must be read
 * and used in the same one.
 */
#include "treasury/TreasuryStore.h"

#include "accounts/ChartEditors.h"
#include "platform/db/query.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/TreasuryTexts.h"

#include <algorithm>
#include <stdexcept>

namespace treasury {

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// Upper end of the bank ids: next_bank_id throws rather than go past it, and ignores larger
// numbers found in settlement rows.
constexpr std::int64_t largest_bank_id = 255;

void require_transaction(db::Connection& suite, const char* what)
{
    if (!suite.in_transaction())
        throw std::logic_error(std::string(what) + " is drawn only inside the transaction that writes it");
}

// The whole number after the first digit of a positive number: how other programs of the
// suite put a bank id into their row kinds (213 -> 13); nothing for a single digit.
std::optional<std::int64_t> digits_after_first(std::int64_t n)
{
    const std::string digits = std::to_string(n);
    if (n <= 0 || digits.size() < 2) return std::nullopt;
    return std::stoll(digits.substr(1));
}

// Reads the first column of the first row, so it serves a min query as well as a max. An aggregate
// over no rows comes back empty and counts as 0.
std::int64_t highest(db::Connection& suite, const std::string& sql)
{
    const auto r = ce::rows(suite, sql);
    return r.empty() || r[0][0].empty() ? 0 : std::stoll(r[0][0]);
}

// Every bank id a settlement row names, as party or through another program's row kind.
std::vector<std::int64_t> banks_named_by_settlements(db::Connection& suite)
{
    std::vector<std::int64_t> ids;
    // -21 is the code of bank 1, so the condition leaves out the fixed codes -1 to -5. Others,
    // such as -35, are dropped by bank_of_party.
    for (const auto& r : ce::rows(suite, "select distinct \"c#\" from \"tasvieh\" where \"c#\" <= -21"))
        if (auto id = bank_of_party(std::stoll(r[0]))) ids.push_back(*id);
    // Above 20 lie the other programs' kinds; the treasury's own are 5 to 8. An id may enter the
    // list twice, as 7 does from party -27 and kind 27, which does not matter for a maximum.
    for (const auto& r : ce::rows(suite, "select distinct \"pkind\" from \"tasvieh\" where \"pkind\" > 20"))
        if (auto id = digits_after_first(std::stoll(r[0]))) ids.push_back(*id);
    return ids;
}

}  // namespace

// Status 0 is what the issue window's update requires of a leaf, and 1 is what it writes.
const std::array<ChequeStatus, 4> issued_cheque_statuses = { {
    { 0, tx::pBlank, forms::rgb(255, 255, 255) },
    { 1, tx::pIssued, forms::rgb(169, 222, 254) },
    { 2, tx::pPassed, forms::rgb(138, 255, 74) },
    { 3, tx::bounced, forms::rgb(255, 72, 72) },
} };

// The numbers do not mean the same as for issued cheques: 3 is bounced there but in collection
// here, where bounced is 4. Look a value up through the function of its own table.
const std::array<ChequeStatus, 5> received_cheque_statuses = { {
    { 0, tx::rRegistered, forms::rgb(104, 192, 255) },
    { 1, tx::rReceived, forms::rgb(255, 255, 255) },
    { 2, tx::rPaid, forms::rgb(138, 255, 74) },
    { 3, tx::rCollecting, forms::rgb(225, 225, 0) },
    { 4, tx::bounced, forms::rgb(255, 72, 72) },
} };

namespace {
// Searches by value, not by position, so the order of a table's rows does not affect the lookup.
template <std::size_t N>
const ChequeStatus& status_of(const std::array<ChequeStatus, N>& statuses, int value)
{
    for (const auto& s : statuses)
        if (s.value == value) return s;
    throw std::out_of_range(tx::unknownCheqStatus + std::to_string(value));
}
}  // namespace

const ChequeStatus& issued_cheque_status(int value) { return status_of(issued_cheque_statuses, value); }
const ChequeStatus& received_cheque_status(int value) { return status_of(received_cheque_statuses, value); }

std::string bank_party(std::int64_t bank_id)
{
    return "-2" + std::to_string(bank_id);
}

// The digits are joined, not added: 255 gives -2255.
std::int64_t bank_party_code(std::int64_t bank_id)
{
    return std::stoll(bank_party(bank_id));
}

// Undoes bank_party_code: -212 becomes "212", loses the leading 2 and gives 12. A lone -2 is too
// short, -35 does not start with 2, and -205 is refused because no id starts with 0.
std::optional<std::int64_t> bank_of_party(std::int64_t party)
{
    if (party >= 0) return std::nullopt;
    const std::string digits = std::to_string(-party);
    if (digits.size() < 2 || digits[0] != '2' || digits[1] == '0') return std::nullopt;
    return std::stoll(digits.substr(1));
}

std::string party_name(db::Connection& suite, std::int64_t party)
{
    if (party == cash_box) return tx::cashBox;
    if (party == notes_payable) return tx::notesPayable;
    if (party == notes_receivable) return tx::notesReceivable;
    if (party > 0) {
        const auto r = ce::rows(suite, "select \"cname\" from \"cust\" where \"c#\" = :c", { { "c", party } });
        return r.empty() ? std::string() : r[0][0];
    }
    if (const auto id = bank_of_party(party)) {
        const auto r = ce::rows(suite, "select \"bname\" from \"bank\" where \"id\" = :id", { { "id", *id } });
        return r.empty() ? std::string() : r[0][0] + "   " + std::to_string(*id);
    }
    return {};
}

void Insert_into_Tasvieh(Program& prog, int pkind, const std::string& party, std::int64_t operation,
                         std::int64_t bed, std::int64_t bes, const std::string& date, const std::string& text,
                         int fkind)
{
    auto& suite = prog.dmHoruf.adocTirbel;
    // The sign comes off before the number check and goes back on after it: "-212" is looked up as
    // 212 and stored as -212. A party that is no number throws before anything is inserted.
    const db::Value party_code = ce::lookup_code(party.starts_with('-') ? party.substr(1) : party);
    if (db::is_null(party_code)) throw std::invalid_argument(tx::partyNotNumber + party);
    const std::int64_t c = party.starts_with('-') ? -db::to_int64(party_code) : db::to_int64(party_code);
    ce::exec(suite,
             "insert into \"tasvieh\" (\"pkind\", \"c#\", \"f#\", \"syear\", \"a#\", \"des\", \"bed\", \"bes\", \"fkind\")"
             " values (:pkind, :c, :f, :syear, :a, :des, :bed, :bes, :fkind)",
             { { "pkind", std::int64_t { pkind } },
               { "c", c },
               { "f", operation },
               { "syear", prog.frmMain.strCurrentYear },
               { "a", prog.frmMain.stranbarno },
               { "des", date + text },
               { "bed", bed },
               { "bes", bes },
               { "fkind", std::int64_t { fkind } } });
}

std::int64_t next_operation_number(db::Connection& suite)
{
    require_transaction(suite, "an operation number");
    // With -8 as the lowest number the result is -9. Without a negative number, highest gives 0
    // and the result is -1.
    return std::min<std::int64_t>(highest(suite, "select min(\"f#\") from \"tasvieh\" where \"f#\" < 0"), 0) - 1;
}

std::int64_t next_bank_id(db::Connection& suite)
{
    require_transaction(suite, "a bank account's id");
    std::int64_t top = std::max({ highest(suite, "select max(\"id\") from \"bank\""),
                                  highest(suite, "select max(\"bid\") from \"dc\""),
                                  highest(suite, "select max(\"bid\") from \"cheq\"") });
    // Settlement rows may name a deleted account. If the tables reach 7 and a row names 13, the
    // new id is 14; a number over 255 is skipped so that it does not use up the range.
    for (std::int64_t id : banks_named_by_settlements(suite))
        if (id <= largest_bank_id) top = std::max(top, id);
    if (top + 1 > largest_bank_id)
        throw std::out_of_range(tx::noBankIdLeft + std::to_string(largest_bank_id));
    return top + 1;
}

// Use in settlements or received cheques is tested before cheque books, so an account with both
// gets the bankUsed message. Its opening balance row does not count as use.
std::optional<std::string> bank_use_refusal(db::Connection& suite, std::int64_t bank_id)
{
    for (const auto& r : ce::rows(suite, "select distinct \"pkind\" from \"tasvieh\" where \"pkind\" > 20"))
        if (digits_after_first(std::stoll(r[0])) == bank_id) return std::string(tx::bankUsed);
    if (ce::exists(suite, "select 1 from \"tasvieh\" where \"c#\" = :c and \"pkind\" <> :opening limit 1",
                   { { "c", bank_party_code(bank_id) }, { "opening", std::int64_t { kind_opening_balance } } })
        || ce::exists(suite, "select 1 from \"cheq\" where \"bid\" = :id limit 1", { { "id", bank_id } }))
        return std::string(tx::bankUsed);
    if (ce::exists(suite, "select 1 from \"dc\" where \"bid\" = :id limit 1", { { "id", bank_id } }))
        return std::string(tx::bankHasDC);
    return std::nullopt;
}

}  // namespace treasury
