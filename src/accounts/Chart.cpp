/*
 * Reads the chart of accounts, guards deletions from it and proposes new codes. The sql_ functions
 * prepare a caller's query without opening it; the list functions run the same statements through
 * read_accounts, so windows and code see the same rows. Codes typed as text pass through
 * code_value before they are bound. The _use_refusal functions delete nothing: a caller asks them
 * first and goes on only when no message comes back.
 */
#include "accounts/Chart.h"
#include "session/Text.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace chart {

namespace {

// Codes are at most 18 digits: more would not fit a 64-bit number.
bool all_digits(const std::string& s)
{
    return s.size() <= 18 && text::all_digits(s);
}

// Takes columns by position, so a select must give code, name and, if it has a third column, Have,
// in that order. The statement of sql_kols_with_groups does not fit: its third column is the
// group's name.
std::vector<Account> read_accounts(db::Query& q)
{
    q.open();
    std::vector<Account> out;
    for (; !q.eof(); q.next()) {
        Account a;
        a.code = q.field(0).as_integer();
        a.name = q.field(1).as_string();
        // The selects of find_kol and of the second-level details have two columns, and their
        // accounts keep the default have.
        if (q.field_count() > 2) a.have = q.field(2).as_string();
        out.push_back(std::move(a));
    }
    return out;
}

bool any_row(db::Connection& c, const std::string& sql, const std::vector<std::pair<std::string, db::Value>>& params)
{
    db::Query q(c);
    q.sql().add(sql);
    for (const auto& [name, value] : params) q.param(name) = value;
    q.open();
    return !q.is_empty();
}

// A result without rows reads as 0.
std::int64_t scalar(db::Connection& c, const std::string& sql, const std::vector<std::pair<std::string, db::Value>>& params)
{
    db::Query q(c);
    q.sql().add(sql);
    for (const auto& [name, value] : params) q.param(name) = value;
    q.open();
    return q.is_empty() ? 0 : q.field(0).as_integer();
}

void exec(db::Connection& c, const std::string& sql, const std::vector<std::pair<std::string, db::Value>>& params)
{
    db::Query q(c);
    q.sql().add(sql);
    for (const auto& [name, value] : params) q.param(name) = value;
    q.exec_sql();
}

// The voucher-row column of a detail level; the level is checked, never typed.
std::string level_column(int level)
{
    // A column name cannot be bound as a parameter, so the level goes into the SQL text and must
    // be checked here. Level 3 gives "t#3"; 0 and 9 throw.
    if (level < 1 || level > 8) throw std::invalid_argument("detail level out of range: " + std::to_string(level));
    return "\"t#" + std::to_string(level) + "\"";
}

}  // namespace

// Turns typed text into a number to bind: " 007 " becomes 7. Text such as "12a", or a number of 19
// digits, gives an empty db::Value instead of an exception from stoll.
db::Value code_value(const std::string& text)
{
    const std::string t = text::trim_blanks(text);
    if (!all_digits(t)) return db::Value {};
    return db::Value { static_cast<std::int64_t>(std::stoll(t)) };
}

// Closes and clears the query first, so the same one can be prepared again for another kol. The
// caller opens it.
void sql_moeins_of_kol(db::Query& q, const std::string& kol, bool active_only)
{
    q.close();
    q.sql().clear();
    q.sql().add("select \"M#\", \"MName\", \"Have\" from \"Moein\"");
    q.sql().add("where \"K#\" = :kol");
    if (active_only) q.sql().add("and \"active\" = 1");
    q.param("kol") = code_value(kol);
}

// Goes from the moein to its groups in mgr, and from each group to its members in tgr. The join
// compares tl as well as T#, since the same code may stand at more than one level. An optional
// tafsil narrows the list to that one code, which tells whether it belongs to the moein.
void sql_tafsils_of_moein(db::Query& q, const std::string& kol, const std::string& moein, const std::optional<std::string>& tafsil)
{
    q.close();
    q.sql().clear();
    q.sql().add("select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\" from \"Tafsil\"");
    q.sql().add("join \"tgr\" on \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\"");
    q.sql().add("join \"mgr\" on \"mgr\".\"id\" = \"tgr\".\"id\"");
    q.sql().add("where \"Tafsil\".\"tl\" = 1 and \"Tafsil\".\"active\" = 1 and \"mgr\".\"K#\" = :kol and \"mgr\".\"M#\" = :moein");
    if (tafsil) q.sql().add("and \"Tafsil\".\"T#\" = :tafsil");
    // A detail in two groups that are both linked to the moein would otherwise be listed twice.
    q.sql().add("group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\", \"Tafsil\".\"Have\"");
    q.param("kol") = code_value(kol);
    q.param("moein") = code_value(moein);
    // Bound under the same condition that added :tafsil to the text, so statement and parameters
    // stay in step.
    if (tafsil) q.param("tafsil") = code_value(*tafsil);
}

// Finds the groups that tgr2 ties to the first-level detail, then lists the second-level details
// that tgr puts in those groups. The two tables play different parts here: tgr2 leads from the
// parent to a group, tgr from the group to its members.
void sql_riz_tafsils_of_tafsil(db::Query& q, const std::string& tafsil, const std::optional<std::string>& riz)
{
    q.close();
    q.sql().clear();
    q.sql().add("select \"Tafsil\".\"T#\", \"Tafsil\".\"TName\" from \"Tafsil\"");
    q.sql().add("join \"tgr\" on \"tgr\".\"T#\" = \"Tafsil\".\"T#\" and \"tgr\".\"tl\" = \"Tafsil\".\"tl\"");
    q.sql().add("where \"Tafsil\".\"tl\" = 2 and \"tgr\".\"id\" in (");
    q.sql().add("  select \"tgr2\".\"id\" from \"tgr2\" join \"Tafsil\" \"t1\" on \"t1\".\"T#\" = \"tgr2\".\"T#\" and \"t1\".\"tl\" = 1");
    q.sql().add("  where \"tgr2\".\"T#\" = :tafsil and \"tgr2\".\"tl\" = 1)");
    if (riz) q.sql().add("and \"Tafsil\".\"T#\" = :riz");
    q.sql().add("group by \"Tafsil\".\"T#\", \"Tafsil\".\"TName\"");
    q.param("tafsil") = code_value(tafsil);
    if (riz) q.param("riz") = code_value(*riz);
}

// The inner join drops a kol whose g# has no row in groups.
void sql_kols_with_groups(db::Query& q)
{
    q.close();
    q.sql().clear();
    q.sql().add("select \"Kol\".\"K#\", \"Kol\".\"KName\", \"groups\".\"gname\", \"Kol\".\"mah\" from \"Kol\"");
    q.sql().add("join \"groups\" on \"groups\".\"g#\" = \"Kol\".\"g#\"");
}

std::vector<Account> moeins_of_kol(db::Connection& c, const std::string& kol, bool with_inactive)
{
    db::Query q(c);
    // The flag is turned round: with_inactive true means active_only false.
    sql_moeins_of_kol(q, kol, !with_inactive);
    return read_accounts(q);
}

std::vector<Account> tafsils_of_moein(db::Connection& c, const std::string& kol, const std::string& moein, const std::optional<std::string>& tafsil)
{
    db::Query q(c);
    sql_tafsils_of_moein(q, kol, moein, tafsil);
    return read_accounts(q);
}

std::vector<Account> riz_tafsils_of_tafsil(db::Connection& c, const std::string& tafsil, const std::optional<std::string>& riz)
{
    db::Query q(c);
    sql_riz_tafsils_of_tafsil(q, tafsil, riz);
    return read_accounts(q);
}

std::optional<Account> find_kol(db::Connection& c, const std::string& kol)
{
    db::Query q(c);
    q.sql().add("select \"K#\", \"KName\" from \"Kol\" where \"K#\" = :kol");
    q.param("kol") = code_value(kol);
    auto rows = read_accounts(q);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::optional<Account> find_moein(db::Connection& c, const std::string& kol, const std::string& moein)
{
    db::Query q(c);
    q.sql().add("select \"M#\", \"MName\", \"Have\" from \"Moein\" where \"K#\" = :kol and \"M#\" = :moein");
    q.param("kol") = code_value(kol);
    q.param("moein") = code_value(moein);
    auto rows = read_accounts(q);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::optional<Account> find_tafsil(db::Connection& c, const std::string& code, int level)
{
    db::Query q(c);
    q.sql().add("select \"T#\", \"TName\", \"Have\" from \"Tafsil\" where \"T#\" = :code and \"tl\" = :level");
    q.param("code") = code_value(code);
    q.param("level") = std::int64_t { level };
    auto rows = read_accounts(q);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// Existence at that level is the whole test.
bool tafsil_allowed_at_level(db::Connection& c, const std::string& code, int level)
{
    return find_tafsil(c, code, level).has_value();
}

// One Kol row carrying the group's number is enough to refuse; voucher lines are not searched.
std::optional<std::string> group_use_refusal(db::Connection& c, std::int64_t group)
{
    if (any_row(c, "select 1 from \"Kol\" where \"g#\" = :g limit 1", { { "g", group } }))
        return std::string(".این گروه در اسناد بکار رفته است و شما مجاز به حذف آن نمی باشید");
    return std::nullopt;
}

// Voucher lines are asked first, so a kol that has both lines and moeins gets the message about
// vouchers.
std::optional<std::string> kol_use_refusal(db::Connection& c, std::int64_t kol)
{
    if (any_row(c, "select 1 from \"bs\" where \"k#\" = :k limit 1", { { "k", kol } }))
        return std::string("اين کل در اسناد بکار رفته و شما مجاز به حذف آن نمي باشيد");
    if (any_row(c, "select 1 from \"Moein\" where \"K#\" = :k limit 1", { { "k", kol } }))
        return std::string("برای این کل معین تعریف شده است. لذا مجاز به حذف آن نمی باشید");
    return std::nullopt;
}

// Moein numbers start again under each kol, so both codes are needed: moein 1 of kol 1111 is
// another account than moein 1 of 3111.
std::optional<std::string> moein_use_refusal(db::Connection& c, std::int64_t kol, std::int64_t moein)
{
    if (any_row(c, "select 1 from \"bs\" where \"k#\" = :k and \"m#\" = :m limit 1", { { "k", kol }, { "m", moein } }))
        return std::string("اين معين در اسناد بکار رفته و شما مجاز به حذف آن نيستيد");
    return std::nullopt;
}

// The level picks the voucher column to search: a level 2 code is looked for in "t#2" alone. A
// level outside 1 to 8 throws before any query runs.
std::optional<std::string> tafsil_use_refusal(db::Connection& c, std::int64_t code, int level)
{
    if (any_row(c, "select 1 from \"bs\" where " + level_column(level) + " = :t limit 1", { { "t", code } }))
        return std::string("اين تفصيل در اسناد بکار رفته و شما مجاز به حذف آن نمي باشيد");
    return std::nullopt;
}

// A link on either side, from a moein or from a detail, keeps the group.
std::optional<std::string> tg_use_refusal(db::Connection& c, std::int64_t id)
{
    if (any_row(c, "select 1 from \"mgr\" where \"id\" = :id limit 1", { { "id", id } }) ||
        any_row(c, "select 1 from \"tgr\" where \"id\" = :id limit 1", { { "id", id } }))
        return std::string("اين تفصیل در اسناد بکار رفته و شما مجاز به حذف آن نيستيد");
    return std::nullopt;
}

// Removes the moein's group links and leaves its row in Moein alone.
void remove_moein_links(db::Connection& c, std::int64_t kol, std::int64_t moein)
{
    exec(c, "delete from \"mgr\" where \"K#\" = :k and \"M#\" = :m", { { "k", kol }, { "m", moein } });
}

void remove_tafsil_links(db::Connection& c, std::int64_t code, int level)
{
    // Called for its range check alone; a bad level throws before either delete has run.
    level_column(level);
    exec(c, "delete from \"tgr\" where \"T#\" = :t and \"tl\" = :l", { { "t", code }, { "l", std::int64_t { level } } });
    exec(c, "delete from \"tgr2\" where \"T#\" = :t and \"tl\" = :l", { { "t", code }, { "l", std::int64_t { level } } });
}

// Counts within one kol: moeins 1, 2 and 5 give 6, so gaps are not filled, and a kol without
// moeins gives 1. The number is not reserved, so it holds only until another moein is added.
std::int64_t ret_Max_kolno(db::Connection& c, std::int64_t kol)
{
    return scalar(c, "select coalesce(max(\"M#\"), 0) + 1 from \"Moein\" where \"K#\" = :k", { { "k", kol } });
}

// Proposes the number after the largest code at the level, or after the largest that begins with
// the prefix. With codes 1, 12 and 30, prefix "1" gives 13 and no prefix gives 31.
std::optional<std::int64_t> next_tafsil_code(db::Connection& c, int level, const std::optional<std::string>& prefix)
{
    level_column(level);
    db::Query q(c);
    q.sql().add("select \"T#\" from \"Tafsil\" where \"tl\" = :l");
    q.param("l") = std::int64_t { level };
    q.open();
    std::set<std::int64_t> codes;
    for (; !q.eof(); q.next()) codes.insert(q.field(0).as_integer());
    std::optional<std::int64_t> largest;
    // The set runs in ascending order, so the last match is the largest. The prefix is compared
    // with the code's decimal digits, and an empty one matches every code.
    for (auto code : codes)
        if (!prefix || std::to_string(code).rfind(*prefix, 0) == 0) largest = code;
    if (!largest) {
        // With a real prefix and no code under it there is nothing to count from, so the caller
        // gets no proposal; without one, an empty level starts at 1.
        if (prefix && !prefix->empty()) return std::nullopt;
        return 1;
    }
    // For codes 19, 20 and 21 with prefix "1", the largest match is 19; 20 and 21 are taken, so
    // the result is 22.
    std::int64_t next = *largest + 1;
    // With a prefix the next number may already stand outside the prefix's codes.
    while (codes.count(next)) ++next;
    return next;
}

}  // namespace chart
