/*
 * Finds free voucher numbers for a fiscal year and moves vouchers to other numbers, working
 * directly on the tables and keeping nothing in memory. Numbers in use are looked up in hs for
 * saved headers, in bs for lines and in working_keys for the keys workstations hold. move_key_off
 * frees a number held by a voucher in the making, while renumber shifts whole sets through a
 * scratch table in two updates. No function here opens a transaction, so steps that belong
 * together rely on the caller's.
 */
#include "vouchers/VoucherNumbers.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vouchers {

namespace {

// The first field is read without checking that a row came back, so sql must return one in every
// case, as an aggregate without group by does.
std::int64_t number_of(db::Connection& c, const std::string& sql, const std::string& year,
    std::initializer_list<std::pair<const char*, std::int64_t>> binds = {})
{
    db::Query q(c);
    q.sql().add(sql);
    q.param("y") = year;
    for (const auto& [name, value] : binds) q.param(name) = value;
    q.open();
    return q.field(0).as_integer();
}

void run(db::Connection& c, const std::string& sql, const std::string& year,
    std::initializer_list<std::pair<const char*, std::int64_t>> binds)
{
    db::Query q(c);
    q.sql().add(sql);
    q.param("y") = year;
    for (const auto& [name, value] : binds) q.param(name) = value;
    q.exec_sql();
}

}  // namespace

// The highest number counts, not the first gap: with 1, 2 and 5 saved the answer is 6, and a year
// without vouchers gives 0 + 1 = 1.
std::int64_t next_saved_number(db::Connection& c, const std::string& year)
{
    return number_of(c, "select coalesce(max(\"s#\"), 0) + 1 from \"hs\" where \"syear\" = :y", year);
}

// atf is a series of its own beside s#; renumber changes s# alone, so the two can drift apart.
std::int64_t next_atf_number(db::Connection& c, const std::string& year)
{
    return number_of(c, "select coalesce(max(\"atf\"), 0) + 1 from \"hs\" where \"syear\" = :y", year);
}

// Must have run before free_key_for, whose query names working_keys. A table that exists is left
// as it is, so a change to the columns below does not reach it.
void ensure_working_keys_table(db::Connection& c)
{
    if (c.table_exists("working_keys")) return;
    db::TableDef table;
    table.name = "working_keys";
    table.columns = {
        { "id", db::ColumnType::BigInt, 0, false, false, true },
        { "syear", db::ColumnType::VarChar, 2, true, true, false },
        { "wkey", db::ColumnType::BigInt, 0, true, false, false },
        { "sysid", db::ColumnType::Int, 0, true, false, false },
    };
    table.primary_key_name = "PK_working_keys";
    table.primary_key = { "id" };
    c.create_table(table);
}

std::int64_t lines_under(db::Connection& c, const std::string& year, std::int64_t key)
{
    return number_of(c, "select count(*) from \"bs\" where \"s#\" = :k and \"syear\" = :y", year, { { "k", key } });
}

std::int64_t free_key_for(db::Connection& c, const std::string& year, std::int64_t sysid, std::int64_t from_number)
{
    for (std::int64_t m = from_number;; ++m) {
        // The numbers are joined as digits, not added: sysid 3 and m 120 give 3120. With sysid 0
        // the leading zero vanishes and the key is m itself. stoll throws once the digits exceed
        // 64 bits.
        const std::int64_t key = std::stoll(std::to_string(sysid) + std::to_string(m));
        const std::int64_t taken = number_of(c,
            "select (select count(*) from \"hs\" where \"s#\" = :k and \"syear\" = :y)"
            " + (select count(*) from \"bs\" where \"s#\" = :k and \"syear\" = :y)"
            " + (select count(*) from \"working_keys\" where \"wkey\" = :k and \"syear\" = :y)",
            year, { { "k", key } });
        if (taken == 0) return key;
    }
}

// number must not belong to a saved voucher, because the bs update takes every line under it in
// that year.
void move_key_off(db::Connection& c, const std::string& year, std::int64_t number)
{
    ensure_working_keys_table(c);
    const std::int64_t lines = lines_under(c, year, number);
    db::Query owner(c);
    owner.sql().add("select \"sysid\" from \"working_keys\" where \"wkey\" = :n and \"syear\" = :y");
    owner.param("n") = number;
    owner.param("y") = year;
    owner.open();
    if (lines == 0 && owner.is_empty()) return;
    // Lines without a reservation have no workstation to name, so 0 is used: for number 57 the
    // search starts with "058", which is 58.
    const std::int64_t sysid = owner.is_empty() ? 0 : owner.field(0).as_integer();
    // One key is drawn before either update, so the reservation and the lines end up under the
    // same one.
    const std::int64_t key = free_key_for(c, year, sysid, number + 1);
    run(c, "update \"working_keys\" set \"wkey\" = :k where \"wkey\" = :n and \"syear\" = :y", year, { { "k", key }, { "n", number } });
    run(c, "update \"bs\" set \"s#\" = :k where \"s#\" = :n and \"syear\" = :y", year, { { "k", key }, { "n", number } });
}

std::int64_t last_saved_number(db::Connection& c, const std::string& year)
{
    return number_of(c, "select coalesce(max(\"s#\"), 0) from \"hs\" where \"syear\" = :y", year);
}

// Appends to what changes already holds: 10 to 12 by 2 adds 10 to 12, 11 to 13 and 12 to 14. With
// first above last nothing is added. An old number listed twice would violate the scratch table's
// primary key.
void add_shift(NumberChanges& changes, std::int64_t first, std::int64_t last, std::int64_t by)
{
    for (std::int64_t n = first; n <= last; ++n) changes.emplace_back(n, n + by);
}

namespace {

void run_text(db::Connection& c, const std::string& sql)
{
    db::Query q(c);
    q.sql().add(sql);
    q.exec_sql();
}

// The change as rows of a scratch table of the session, so that one statement per table
// applies it however many numbers it moves.
void fill_renumbering(db::Connection& c, const NumberChanges& changes)
{
    run_text(c, "create temporary table if not exists \"renumbering\" (\"was\" bigint not null primary key, \"becomes\" bigint not null)");
    // The table lasts as long as the session, so rows left by an earlier change are cleared first.
    run_text(c, "delete from \"renumbering\"");
    // Each row binds two parameters, so a statement has at most 500; 600 changes go in as 250, 250
    // and 100.
    constexpr std::size_t batch = 250;
    for (std::size_t from = 0; from < changes.size(); from += batch) {
        const std::size_t to = std::min(changes.size(), from + batch);
        std::string sql = "insert into \"renumbering\" (\"was\", \"becomes\") values ";
        for (std::size_t i = from; i < to; ++i) {
            // Numbering restarts at 0 in each batch, and the binding loop below must build the
            // same names.
            const std::string n = std::to_string(i - from);
            sql += (i == from ? "(:w" : ", (:w") + n + ", :b" + n + ")";
        }
        db::Query q(c);
        q.sql().add(sql);
        for (std::size_t i = from; i < to; ++i) {
            const std::string n = std::to_string(i - from);
            q.param("w" + n) = changes[i].first;
            q.param("b" + n) = changes[i].second;
        }
        q.exec_sql();
    }
}

}  // namespace

void renumber(db::Connection& c, const std::string& table, const std::string& year, const NumberChanges& changes,
    bool spare_working_keys)
{
    if (changes.empty()) return;
    if (spare_working_keys) ensure_working_keys_table(c);
    fill_renumbering(c, changes);
    const std::string t = "\"" + table + "\"";
    const std::int64_t lowest = number_of(c, "select coalesce(min(\"s#\"), 0) from " + t + " where \"syear\" = :y", year);
    // With positive numbers park is -1: a row going from 5 to 6 is first stored as -1 - 6 = -7,
    // then restored as -1 - (-7) = 6. If the lowest is -3, park is -4. New numbers must be at
    // least 1, since the second update picks up values below park and 0 would land on park itself.
    const std::int64_t park = std::min<std::int64_t>(lowest, 0) - 1;
    std::string sql = "update " + t + " set \"s#\" = :p - (select r.\"becomes\" from \"renumbering\" r where r.\"was\" = " + t
        + ".\"s#\") where " + t + ".\"syear\" = :y and " + t + ".\"s#\" in (select \"was\" from \"renumbering\")";
    if (spare_working_keys)
        sql += " and " + t + ".\"s#\" not in (select \"wkey\" from \"working_keys\" where \"syear\" = :y)";
    run(c, sql, year, { { "p", park } });
    run(c, "update " + t + " set \"s#\" = :p - \"s#\" where \"syear\" = :y and \"s#\" < :p", year, { { "p", park } });
    run_text(c, "delete from \"renumbering\"");
}

// Headers and lines disagree until both calls are done. Only bs spares working keys, as that is
// where lines of unsaved vouchers sit.
void renumber_vouchers(db::Connection& c, const std::string& year, const NumberChanges& changes)
{
    renumber(c, "hs", year, changes, false);
    renumber(c, "bs", year, changes, true);
    if (c.table_exists("hf") && c.table_exists("bf")) {
        renumber(c, "hf", year, changes, false);
        renumber(c, "bf", year, changes, false);
    }
}

}  // namespace vouchers
