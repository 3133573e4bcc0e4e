#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chart of accounts as every window reads it: the allowed-account lookups, the use
// checks before a delete and the code proposals. Codes arrive as typed text; a text that
// is not a whole number matches no account.
namespace chart {

inline constexpr const char* has_yes = "دارد";
inline constexpr const char* has_no = "ندارد";

struct Account {
    std::int64_t code = 0;
    std::string name;
    std::string have;   // the has flag, where the lookup returns it
};

// A typed code as a statement parameter: the number, or null (which matches nothing).
db::Value code_value(const std::string& text);

// The statements themselves, for windows that show the rows in their own query
// (pickers, name lists): each replaces the query's text and sets its parameters.
void sql_moeins_of_kol(db::Query& q, const std::string& kol, bool active_only);
void sql_tafsils_of_moein(db::Query& q, const std::string& kol, const std::string& moein,
                          const std::optional<std::string>& tafsil = {});
void sql_riz_tafsils_of_tafsil(db::Query& q, const std::string& tafsil,
                               const std::optional<std::string>& riz = {});
// Every general account whose group exists, with the group's name and the nature.
void sql_kols_with_groups(db::Query& q);

// `M#`, `MName` (and `Have`) of the kol; only active ones unless inactive are wanted.
std::vector<Account> moeins_of_kol(db::Connection& c, const std::string& kol, bool with_inactive);
// Level-1 accounts the subsidiary account accepts through its groups; with a code, that
// one account or nothing.
std::vector<Account> tafsils_of_moein(db::Connection& c, const std::string& kol, const std::string& moein,
                                      const std::optional<std::string>& tafsil = {});
// Level-2 accounts related to a level-1 account through `tgr2`; with a code, that one or nothing.
std::vector<Account> riz_tafsils_of_tafsil(db::Connection& c, const std::string& tafsil,
                                           const std::optional<std::string>& riz = {});

// Plain lookups by code.
std::optional<Account> find_kol(db::Connection& c, const std::string& kol);
std::optional<Account> find_moein(db::Connection& c, const std::string& kol, const std::string& moein);
std::optional<Account> find_tafsil(db::Connection& c, const std::string& code, int level);
// Levels 3 to 8 have no group links: every account of the level is allowed.
bool tafsil_allowed_at_level(db::Connection& c, const std::string& code, int level);

// Use checks: the refusal message when the account may not be deleted, else nothing.
std::optional<std::string> group_use_refusal(db::Connection& c, std::int64_t group);
std::optional<std::string> kol_use_refusal(db::Connection& c, std::int64_t kol);
std::optional<std::string> moein_use_refusal(db::Connection& c, std::int64_t kol, std::int64_t moein);
std::optional<std::string> tafsil_use_refusal(db::Connection& c, std::int64_t code, int level);
std::optional<std::string> tg_use_refusal(db::Connection& c, std::int64_t id);
// What goes with an account that may be deleted: its group links.
void remove_moein_links(db::Connection& c, std::int64_t kol, std::int64_t moein);
void remove_tafsil_links(db::Connection& c, std::int64_t code, int level);

// Code proposals; a proposal never names a code that exists.
std::int64_t ret_Max_kolno(db::Connection& c, std::int64_t kol);
// Without a prefix: the largest code of the level + 1 (1 for an empty level). With one:
// the largest code whose digits begin with it + 1; nothing when no code does.
std::optional<std::int64_t> next_tafsil_code(db::Connection& c, int level,
                                             const std::optional<std::string>& prefix = {});

}  // namespace chart
