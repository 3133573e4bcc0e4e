/*
 * Runs statements, schema changes and whole-database work on a PostgreSQL server through up to
 * three sessions: the current one, the one last left, and one in the maintenance database. A
 * catalogue name passes through server_name() to become the server's own name. Row writes first
 * ask table_info() for the table's spelling and primary key, kept in m_tables until the schema may
 * have changed, and a row's identity is built from that key. Backup and restore run pg_dump and
 * pg_restore as separate programs, and copying falls back on them when the source is in use.
 */
#include "platform/db/postgres_engine.h"

#include "platform/db/arabic_collator.h"
#include "platform/db/postgres_tools.h"
#include "platform/db/sql_lexer.h"
#include "platform/os/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <system_error>

namespace db {

namespace fs = std::filesystem;

namespace {

// The server's own database, always there, for the statements about whole databases.
constexpr const char* maintenance_database = "postgres";
// PostgreSQL cuts longer identifiers to 63 bytes, which could make two names meet; server_name()
// refuses them instead.
constexpr std::size_t longest_name = 63;

// The server has no one-byte integer, so a tinyint column is stored as smallint and accepts its
// wider range. A float without a precision is double precision.
std::string type_sql(const ColumnDef& c)
{
    switch (c.type) {
    case ColumnType::TinyInt:
    case ColumnType::SmallInt:
        return "smallint";
    case ColumnType::Int:
        return "int";
    case ColumnType::BigInt:
        return "bigint";
    case ColumnType::VarChar:
        return "varchar(" + std::to_string(c.length) + ")";
    case ColumnType::Float:
        return "float";
    }
    return "int";
}

// Changes only A to Z; the bytes of Persian letters in UTF-8 pass through untouched, whatever the
// locale.
std::string ascii_lower(std::string s)
{
    for (auto& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

std::string collation_sql()
{
    return "create collation if not exists " + quote_identifier(ArabicCollator::name)
        + " (provider = icu, locale = 'und-u-ks-level1-kc-true', deterministic = false)";
}

// Rows just written in bulk (a fill, a restore) are not yet marked visible to all: until the
// server's own vacuum comes by, the planner prices every index-only lookup as a heap fetch
// and hashes whole tables instead. The vacuum marks them, the analyse gathers the statistics.
constexpr const char* statistics_sql = "vacuum analyze";

// Statements of the project that declare a tinyint column run unchanged.
constexpr const char* tinyint_sql = "do $$ begin if to_regtype('tinyint') is null then"
                                    " create domain tinyint as smallint; end if; end $$";

// The base table of the current schema that a name means (its own spelling first), with
// its columns in order and each key column's place in the primary key: all in one trip.
constexpr const char* table_lookup
    = "select c.relname, a.attname, array_position(i.indkey::int2[], a.attnum), format_type(a.atttypid, a.atttypmod)"
      " from (select c.oid, c.relname from pg_catalog.pg_class c"
      " join pg_catalog.pg_namespace n on n.oid = c.relnamespace"
      " where n.nspname = current_schema() and c.relkind in ('r', 'p')"
      " and lower(c.relname::text) = lower($1::text)"
      " order by (c.relname::text = $1::text) desc limit 1) c"
      " join pg_catalog.pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped"
      " left join pg_catalog.pg_index i on i.indrelid = c.oid and i.indisprimary"
      " order by a.attnum";

// Rewrites the parts of a statement outside literals and quoted identifiers.
template <typename F> std::string outside_quotes(const std::string& statement, F rewrite)
{
    std::string out;
    std::string plain;
    char quote = 0;
    for (char c : statement) {
        if (quote) {
            out += c;
            // A doubled quote inside a literal closes it and opens it again at once: in 'it''s'
            // both halves are still copied unchanged, with an empty plain piece between them.
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\'' || c == '"') {
            out += rewrite(plain);
            plain.clear();
            out += c;
            quote = c;
        } else {
            plain += c;
        }
    }
    return out + rewrite(plain);
}

void remove_quietly(const fs::path& p)
{
    std::error_code ignored; // the file may well not be there
    fs::remove(p, ignored);
}

std::string tool_failure(const std::string& what, const ToolRun& run)
{
    std::string output = run.output;
    // The tool's output usually ends in a line break, which would leave the message with a blank
    // tail.
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) {
        output.pop_back();
    }
    return what + " (exit code " + std::to_string(run.exit_code) + "): " + output;
}

} // namespace

PostgresEngine::PostgresEngine(ServerAddress server)
    : m_server(std::move(server))
{
    // The prefix is read once, when the engine is made, and lowered like the catalogue names it
    // stands before.
    if (const char* prefix = std::getenv(prefix_variable)) {
        m_prefix = ascii_lower(prefix);
    }
}

PostgresEngine::~PostgresEngine() = default;

// Lower case makes catalogue names match without regard to ASCII case: "DZoda" becomes "dzoda",
// and with the prefix "t_" it becomes "t_dzoda". The prefix counts towards the 63 bytes. An empty
// catalogue is refused even when there is a prefix, since the prefix alone would otherwise pass as
// a name.
std::string PostgresEngine::server_name(const std::string& catalogue) const
{
    const auto name = m_prefix + ascii_lower(catalogue);
    if (catalogue.empty() || name.size() > longest_name || name.find('"') != std::string::npos
        || name.find('\0') != std::string::npos) {
        throw DbError(ErrorKind::NoSuchDatabase, 0, invalid_name(catalogue));
    }
    return name;
}

bool PostgresEngine::is_current(const std::string& catalogue) const
{
    // Both sides are compared as server names, so the spelling of the catalogue does not matter.
    return m_session && m_session->database() == server_name(catalogue);
}

PostgresSession& PostgresEngine::session()
{
    if (!m_session) {
        throw DbError(ErrorKind::Connect, 0, not_open);
    }
    return *m_session;
}

// Made on first need and kept until close(). A database cannot be dropped, renamed or used as a
// template from a session that must itself be connected to it, so such statements run here; this
// also lets them work before open().
PostgresSession& PostgresEngine::maintenance()
{
    if (!m_maintenance) {
        m_maintenance = std::make_unique<PostgresSession>(m_server, maintenance_database, maintenance_database);
    }
    return *m_maintenance;
}

void PostgresEngine::open(const std::string& catalogue)
{
    // A transaction belongs to its session and cannot follow to another database.
    if (m_session && m_session->in_transaction()) {
        throw DbError(ErrorKind::Other, 0, "Cannot switch to the database '" + catalogue + "' inside a transaction");
    }
    // The new session is complete before the old one goes, so a failure keeps the old.
    std::unique_ptr<PostgresSession> next;
    // Moving back and forth costs no new connection: after opening A and then B, A waits in
    // m_left; opening A again takes it from there and puts B in its place. Only one left session
    // is kept.
    if (m_left && m_left->database() == server_name(catalogue)) {
        next = std::move(m_left);
    } else {
        next = std::make_unique<PostgresSession>(m_server, server_name(catalogue), catalogue);
    }
    m_left = std::move(m_session);
    m_session = std::move(next);
    m_catalogue = catalogue;
    // Tables of the same name in two databases may differ in columns and keys.
    m_tables.clear();
}

void PostgresEngine::close()
{
    m_tables.clear();
    m_session.reset();
    m_left.reset();
    m_maintenance.reset();
    m_catalogue.clear();
}

std::string PostgresEngine::placeholder(int position) const
{
    return "$" + std::to_string(position);
}

StatementResult PostgresEngine::run(const std::string& statement, const std::vector<Value>& params)
{
    // Cleared before the statement runs, so the next lookup reads the table anew whether or not
    // the statement succeeds.
    if (may_change_schema(statement)) {
        m_tables.clear();
    }
    return session().run(statement, params);
}

// The answer is kept under the spelling asked for, while info.table holds the server's own
// spelling. The pointer leads into m_tables and must not be held past a call that clears it. A
// null means that the current schema has no such table.
const PostgresEngine::TableInfo* PostgresEngine::table_info(const std::string& table)
{
    auto& s = session();
    if (s.reconnects() != m_reconnects_seen) {
        // A restore put another database in place: what was known of it may be stale.
        m_tables.clear();
        m_reconnects_seen = s.reconnects();
    }
    if (auto it = m_tables.find(table); it != m_tables.end()) {
        return &it->second;
    }
    // One row comes back for each column: the table, the column, its place in the primary key or
    // null, and its type.
    auto found = s.run(table_lookup, { table });
    if (found.rows.empty()) {
        return nullptr; // not kept: another workstation may create it
    }
    TableInfo info;
    info.table = to_text(found.rows.front()[0]);
    std::vector<std::pair<std::int64_t, std::pair<std::string, std::string>>> key;
    for (const auto& row : found.rows) {
        info.columns.push_back(to_text(row[1]));
        if (!is_null(row[2])) {
            key.emplace_back(to_int64(row[2]), std::make_pair(to_text(row[1]), to_text(row[3])));
        }
    }
    // Rows arrive in column order, but the key may be declared in another. For columns No, Year
    // and a key of (Year, No), sorting by place puts Year first, and identity_sql() and
    // identity_condition() both count on that one order.
    std::sort(key.begin(), key.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& k : key) {
        info.key.push_back(std::move(k.second));
    }
    return &m_tables.emplace(table, std::move(info)).first->second;
}

const PostgresEngine::TableInfo& PostgresEngine::row_key(const std::string& table)
{
    if (const auto* info = table_info(table)) {
        return *info;
    }
    // A table the server does not know: the statement itself reports it.
    m_unknown = TableInfo { table, {}, {} };
    return m_unknown;
}

void PostgresEngine::schema_changed()
{
    m_tables.clear();
}

// The identity is one text value, whatever the key: a table keyed by Year and No gives a JSON
// array such as [1402, 7]. Without a primary key it is the row's physical place, ctid, which an
// update changes.
std::string PostgresEngine::identity_sql(const TableInfo& key)
{
    if (key.key.empty()) {
        return "ctid::text";
    }
    std::string sql = "json_build_array(";
    for (std::size_t i = 0; i < key.key.size(); ++i) {
        sql += (i ? ", " : "") + quote_identifier(key.key[i].first);
    }
    return sql + ")::text";
}

// The reverse of identity_sql(), with the identity bound at the given position. For the key (Year,
// No) at position 3 it gives "Year" = cast(($3::json ->> 0) as integer) and "No" = cast(($3::json
// ->> 1) as integer). The casts give each part its column's own type again, so that the comparison
// can use the key's index.
std::string PostgresEngine::identity_condition(const TableInfo& key, int position)
{
    const auto p = "$" + std::to_string(position);
    if (key.key.empty()) {
        return "ctid = " + p + "::tid";
    }
    std::string sql;
    for (std::size_t i = 0; i < key.key.size(); ++i) {
        sql += (i ? " and " : "") + quote_identifier(key.key[i].first) + " = cast((" + p + "::json ->> "
            + std::to_string(i) + ") as " + key.key[i].second + ")";
    }
    return sql;
}

std::string PostgresEngine::row_identity_expression(const std::string& table)
{
    return identity_sql(row_key(table));
}

InsertedRow PostgresEngine::insert_row(
    const std::string& table, const std::vector<std::string>& columns, const std::vector<Value>& values)
{
    const auto& key = row_key(table);
    std::string sql = "insert into " + quote_identifier(key.table);
    // An empty column list with empty parentheses is not valid SQL; this form fills the row from
    // its defaults.
    if (columns.empty()) {
        sql += " default values";
    } else {
        sql += " (" + column_list(columns) + ") values (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? ", " : "") + placeholder(static_cast<int>(i + 1));
        }
        sql += ")";
    }
    // The identity comes first because split_identity() takes off the first column; the star then
    // brings the row as stored, defaults included.
    sql += " returning " + identity_sql(key) + ", *";
    return split_identity(session().run(sql, values));
}

void PostgresEngine::insert_rows(
    const std::string& table, const std::vector<std::string>& columns, const std::vector<std::vector<Value>>& rows)
{
    // The bulk copy gives no identities back; rows needed for editing must be read afterwards.
    session().copy_rows(row_key(table).table, columns, rows);
}

std::int64_t PostgresEngine::update_row(const std::string& table, const Value& identity,
    const std::vector<std::string>& columns, const std::vector<Value>& values)
{
    const auto& key = row_key(table);
    std::string sql = "update " + quote_identifier(key.table) + " set ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ", " : "") + quote_identifier(columns[i]) + " = " + placeholder(static_cast<int>(i + 1));
    }
    // The new values take $1 to $n and the identity $n+1: with two columns it is $3. Returning the
    // identity shows where the row is now, since a changed key or a new ctid makes the old one
    // useless.
    sql += " where " + identity_condition(key, static_cast<int>(columns.size() + 1)) + " returning "
        + identity_sql(key);
    auto params = values;
    params.push_back(identity);
    auto result = session().run(sql, params);
    // No row returned means that the row was gone, and the remembered move stays as it was.
    if (!result.rows.empty()) {
        m_moved_from = identity;
        m_moved_to = result.rows.front().front();
    }
    return static_cast<std::int64_t>(result.rows.size());
}

// Only the last successful update is remembered, so this must be asked before the next one. If
// that update moved the row from (0,5) to (0,9), then (0,5) gives (0,9), and an identity it does
// not know comes back unchanged.
Value PostgresEngine::identity_after_update(const Value& identity) const
{
    return identity == m_moved_from ? m_moved_to : identity;
}

std::int64_t PostgresEngine::delete_row(const std::string& table, const Value& identity)
{
    // The key decides whether the row is found by its values or by its place; a row already gone
    // gives a count of zero.
    const auto& key = row_key(table);
    return session()
        .run("delete from " + quote_identifier(key.table) + " where " + identity_condition(key, 1), { identity })
        .rows_affected;
}

StatementResult PostgresEngine::read_row(const std::string& table, const Value& identity)
{
    const auto& key = row_key(table);
    return session().run(
        "select * from " + quote_identifier(key.table) + " where " + identity_condition(key, 1), { identity });
}

void PostgresEngine::begin()
{
    session().begin();
}

void PostgresEngine::commit()
{
    auto& s = session();
    if (s.transaction_failed()) {
        // The server would answer the commit with a rollback and call it done.
        s.rollback();
        // Tables created in the transaction went with it, so what was learned of them is dropped
        // too.
        m_tables.clear();
        throw DbError(ErrorKind::Other, 0, "The transaction was rolled back: a statement in it failed: " + s.failure());
    }
    s.commit();
}

void PostgresEngine::rollback()
{
    // A table created or changed inside the transaction is gone again.
    m_tables.clear();
    session().rollback();
}

bool PostgresEngine::in_transaction() const
{
    return m_session && m_session->in_transaction();
}

bool PostgresEngine::table_exists(const std::string& table)
{
    return table_info(table) != nullptr;
}

std::vector<std::string> PostgresEngine::column_names(const std::string& table)
{
    const auto* info = table_info(table);
    if (!info) {
        // Worded like the server's own error for a missing table, with its SQLSTATE.
        throw DbError(ErrorKind::NoSuchTable, 0, "relation \"" + table + "\" does not exist [42P01]");
    }
    return info->columns;
}

std::vector<std::string> PostgresEngine::table_names()
{
    // Only ordinary and partitioned tables of the current schema count; views, indexes and
    // sequences have other kinds.
    auto result = session().run("select c.relname from pg_catalog.pg_class c"
                                " join pg_catalog.pg_namespace n on n.oid = c.relnamespace"
                                " where n.nspname = current_schema() and c.relkind in ('r', 'p')"
                                " order by c.relname",
        {});
    std::vector<std::string> names;
    for (const auto& row : result.rows) {
        names.push_back(to_text(row.front()));
    }
    return names;
}

void PostgresEngine::analyze()
{
    // VACUUM cannot run inside a transaction block, so this must be called outside one.
    session().exec(statistics_sql);
}

bool PostgresEngine::index_exists(const std::string& index)
{
    // The name is compared as it is stored, case included, unlike the lookup of tables.
    return !session()
                .run("select 1 from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace"
                     " where n.nspname = current_schema() and c.relkind = 'i' and c.relname = $1::text",
                    { index })
                .rows.empty();
}

bool PostgresEngine::trigger_exists(const std::string& trigger)
{
    // Internal triggers, which the server makes for foreign keys and the like, are left out.
    return !session()
                .run("select 1 from pg_catalog.pg_trigger t join pg_catalog.pg_class c on c.oid = t.tgrelid"
                     " join pg_catalog.pg_namespace n on n.oid = c.relnamespace"
                     " where n.nspname = current_schema() and not t.tgisinternal and t.tgname = $1::text",
                    { trigger })
                .rows.empty();
}

// The statements run in a function of the trigger's name. Sessions that write rows of the
// same serialising values, in this table or another, take one transaction-long lock of
// those values first: the second waits for the first to commit, and its statements then
// read what the first wrote, where under read committed each would miss the other's rows.
void PostgresEngine::create_trigger(const RowTrigger& trigger)
{
    std::string body = "begin\n";
    for (const auto& group : trigger.serialize_on) {
        std::string key;
        for (const auto& value : group) {
            // Year 1402 and No 7 give the key '1402/7'. A null part becomes an empty text, since
            // one null would make the whole key null and the lock function would then take no
            // lock. The C collation makes the hash depend on the bytes alone. Two keys with the
            // same hash merely wait for each other.
            key += (key.empty() ? "" : " || '/' || ") + std::string("coalesce((") + value + ")::text collate \"C\", '')";
        }
        body += "perform pg_advisory_xact_lock(hashtext(" + key + "));\n";
    }
    for (const auto& statement : trigger.statements) {
        body += statement + ";\n";
    }
    // A column set before the row is written: an update after it would leave the row's
    // old version behind for every row written, in the table and in each index covering it.
    const bool before = !trigger.sets_column.empty();
    if (before) {
        body += "new." + quote_identifier(trigger.sets_column) + " := " + trigger.value + ";\n";
    }
    // A before trigger must return the row, since null there would cancel the write; after the
    // write the result is ignored.
    body += before ? "return new;\nend" : "return null;\nend";
    std::string event;
    switch (trigger.event) {
    case TriggerEvent::Insert:
        event = "insert";
        break;
    case TriggerEvent::Update:
        event = "update";
        if (!trigger.columns.empty()) {
            // With a column list, the trigger fires only for updates whose SET part names one of
            // these columns; without it, for every update.
            event += " of " + column_list(trigger.columns);
        }
        break;
    case TriggerEvent::Delete:
        event = "delete";
        break;
    }
    const std::string name = quote_identifier(trigger.name);
    // Function and trigger stand or fall together: if the table already has a trigger of this
    // name, the second statement fails and the replaced function comes back. The dollar tags let
    // the body hold single quotes as they are, so the body must not contain the tag itself.
    all_or_nothing([&](PostgresSession& s) {
        s.exec("create or replace function " + name + "() returns trigger language plpgsql as $velmoran$" + body + "$velmoran$");
        s.exec("create trigger " + name + (before ? " before " : " after ") + event + " on " + quote_identifier(trigger.table)
            + " for each row execute function " + name + "()");
    });
}

bool PostgresEngine::database_exists(const std::string& catalogue)
{
    // Looks for the server's form of the name, so an invalid catalogue name throws instead of
    // giving false.
    return !maintenance().run("select 1 from pg_catalog.pg_database where datname = $1::text", { server_name(catalogue) })
                .rows.empty();
}

// A nullable, collated varchar of length 50 called Name gives "Name" varchar(50) null collate
// "Arabic_CS_AI". The collation must already exist in the database; add_collation() puts it there.
std::string PostgresEngine::column_sql(const ColumnDef& c)
{
    std::string sql = quote_identifier(c.name) + " " + type_sql(c);
    if (c.identity) {
        if (c.type == ColumnType::VarChar || c.type == ColumnType::Float) {
            throw DbError(ErrorKind::Other, 0, "An identity column must be a whole number: " + c.name);
        }
        // "By default" lets an insert bring its own number, as when existing rows are carried
        // over; "always" would refuse it.
        sql += " generated by default as identity";
    }
    sql += c.nullable && !c.identity ? " null" : " not null";
    if (!c.default_sql.empty()) {
        sql += " default " + c.default_sql;
    }
    if (c.collated) {
        sql += " collate " + quote_identifier(ArabicCollator::name);
    }
    return sql;
}

// Runs the body as one unit, in a transaction of its own or, inside the caller's, under a
// savepoint. On failure only the body's work is undone: the savepoint also frees the caller's
// transaction from the failed state in which the server refuses further statements. The exception
// is passed on.
template <typename F> void PostgresEngine::all_or_nothing(F body)
{
    auto& s = session();
    const bool own = !s.in_transaction();
    s.command(own ? "begin" : "savepoint velmoran_unit");
    try {
        body(s);
    } catch (...) {
        s.command(own ? "rollback" : "rollback to savepoint velmoran_unit");
        // Rolling back to a savepoint keeps it in being, so it still has to be released.
        if (!own) {
            s.command("release savepoint velmoran_unit");
        }
        throw;
    }
    s.command(own ? "commit" : "release savepoint velmoran_unit");
}

void PostgresEngine::create_table(const TableDef& table)
{
    m_tables.clear();
    std::string sql = "create table " + quote_identifier(table.name) + " (";
    const ColumnDef* identity = nullptr;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const auto& c = table.columns[i];
        if (c.identity) {
            identity = &c;
        }
        sql += (i ? ", " : "") + column_sql(c);
    }
    // A table with an identity column may have no other key, and no key joined with further
    // columns. If no key is named, the identity column becomes the key below.
    if (identity && !table.primary_key.empty()
        && (table.primary_key.size() != 1 || !os::iequals(table.primary_key.front(), identity->name))) {
        throw DbError(ErrorKind::Other, 0,
            "The identity column '" + identity->name + "' must be the only key column of " + table.name);
    }
    if (!table.primary_key.empty()) {
        sql += ", ";
        if (!table.primary_key_name.empty()) {
            sql += "constraint " + quote_identifier(table.primary_key_name) + " ";
        }
        sql += "primary key (" + column_list(table.primary_key) + ")";
    } else if (identity) {
        sql += ", primary key (" + quote_identifier(identity->name) + ")";
    }
    sql += ")";
    session().exec(sql);
}

void PostgresEngine::add_columns(const std::string& table, const std::vector<ColumnDef>& columns)
{
    m_tables.clear();
    // If the second of two columns fails, the first is taken back as well. The table name is
    // quoted without a lookup, so it must be given in the server's own spelling.
    all_or_nothing([&](PostgresSession& s) {
        for (const auto& c : columns) {
            if (c.identity) {
                throw DbError(ErrorKind::Other, 0, "An identity column cannot be added to " + table);
            }
            s.exec("alter table " + quote_identifier(table) + " add column " + column_sql(c));
        }
    });
}

void PostgresEngine::add_primary_key(
    const std::string& table, const std::string& key_name, const std::vector<std::string>& columns)
{
    // The kept entry holds the old key, or none, and would go on addressing rows by ctid.
    m_tables.clear();
    session().exec("alter table " + quote_identifier(table) + " add constraint " + quote_identifier(key_name)
        + " primary key (" + column_list(columns) + ")");
}

std::string PostgresEngine::translate_script(const std::string& script) const
{
    // Takes in the column name and type, so that the word identity elsewhere is not touched. The
    // optional numbers are matched too and fall away: Id int identity(1,1) becomes Id int
    // generated by default as identity.
    static const std::regex identity_column(
        R"re(("[^"]+"|[A-Za-z_][A-Za-z0-9_#]*)\s+(bigint|int|integer|smallint|tinyint)\s+identity(?:\s*\(\s*\d+\s*,\s*\d+\s*\))?)re",
        std::regex::icase);
    static const std::regex tinyint(R"(\btinyint\b)", std::regex::icase);
    static const std::regex clustered(R"(\b(?:non)?clustered\b)", std::regex::icase);

    std::string out;
    for (auto statement : split_statements(script)) {
        // This comes before the quoted parts are set aside because the column name may itself be
        // quoted. A tinyint kept in $2 is turned into smallint by the next step.
        statement = std::regex_replace(statement, identity_column, "$1 $2 generated by default as identity");
        statement = outside_quotes(statement, [](const std::string& plain) {
            return std::regex_replace(std::regex_replace(plain, tinyint, "smallint"), clustered, "");
        });
        out += statement;
        // The end mark is put back so that execute_script() can split the result again.
        out += ";\n";
    }
    return out;
}

void PostgresEngine::execute_script(const std::string& script)
{
    m_tables.clear();
    const auto translated = translate_script(script);
    // A failing statement takes back the whole script, not just itself.
    all_or_nothing([&](PostgresSession& s) {
        for (const auto& statement : split_statements(translated)) {
            s.run(statement);
        }
    });
}

void PostgresEngine::add_collation(const std::string& name, const std::string& catalogue)
{
    // Collations and domains belong to a single database, so this needs a session in the new one,
    // not the maintenance session.
    PostgresSession created(m_server, name, catalogue);
    created.exec(collation_sql());
    created.exec(tinyint_sql);
}

// The template name goes into the statement unquoted, so it must be a plain lower-case name.
// CREATE DATABASE cannot run inside a transaction block, hence the maintenance session.
void PostgresEngine::create_empty(const std::string& name, const std::string& catalogue, const char* template_name)
{
    if (database_exists(catalogue)) {
        throw DbError(ErrorKind::Other, 0,
            "The database '" + catalogue + "' already exists on the server '" + m_server.display() + "'");
    }
    maintenance().exec("create database " + quote_identifier(name) + " template " + template_name
        + " encoding 'UTF8'");
}

void PostgresEngine::create_database(const std::string& catalogue)
{
    const auto name = server_name(catalogue);
    // Kept outside the try: if the database already exists, this throws and the existing one must
    // not be dropped by the cleanup below.
    create_empty(name, catalogue, "template0");
    try {
        add_collation(name, catalogue);
    } catch (...) {
        drop_by_name(name);
        throw;
    }
}

// Takes the server's name, not a catalogue. A missing database is no error, so cleanup code can
// call this without asking first.
void PostgresEngine::drop_by_name(const std::string& name)
{
    // Forcing ends only the sessions of roles this login may signal; the server's own
    // vacuum worker is not one of them and makes it fail, while a plain drop makes that
    // worker give way but fails on any session still connected. Between them, one wins.
    m_left.reset();
    const std::string drop = "drop database if exists " + quote_identifier(name);
    constexpr int attempts = 10;
    for (int attempt = 1;; ++attempt) {
        try {
            maintenance().exec(drop + " with (force)");
            return;
        } catch (const DbError& e) {
            // 42501 is a lack of privilege and leads on to the plain drop; any other failure is
            // passed on. In the tenth round the forced drop is the last word, so there are at most
            // ten forced and nine plain attempts.
            if (e.code() != sqlstate_code("42501") || attempt == attempts)
                throw;
        }
        try {
            maintenance().exec(drop);
            return;
        } catch (const DbError& e) {
            // 55006 means that the database is in use, and another round is worth trying.
            if (e.code() != sqlstate_code("55006") || attempt == attempts)
                throw;
        }
    }
}

void PostgresEngine::copy_database(const std::string& from, const std::string& to)
{
    const auto source = server_name(from);
    const auto target = server_name(to);
    if (!database_exists(from)) {
        throw DbError(ErrorKind::NoSuchDatabase, 0,
            "The database '" + from + "' does not exist on the server '" + m_server.display() + "'");
    }
    if (database_exists(to)) {
        throw DbError(ErrorKind::Other, 0,
            "The database '" + to + "' already exists on the server '" + m_server.display() + "'");
    }
    // A database is a template only while nobody else works in it; our own session
    // steps out for the copy and comes back.
    m_left.reset();
    // Inside a transaction our session cannot step out without losing work. It stays, the server
    // then refuses the source as a template, and the copy is made with the tools.
    const bool was_current = is_current(from) && !in_transaction();
    const auto catalogue = m_catalogue;
    if (was_current) {
        m_session.reset();
    }
    bool copied = false;
    try {
        maintenance().exec("create database " + quote_identifier(target) + " template " + quote_identifier(source));
        copied = true;
    } catch (const DbError& e) {
        // 55006, the source being in use, is the one failure with a way around it; after any other
        // our session is put back and the error passed on.
        if (e.message().find("55006") == std::string::npos) {
            if (was_current) {
                open(catalogue);
            }
            throw;
        }
    }
    if (was_current) {
        open(catalogue);
    }
    if (!copied) {
        copy_with_tools(from, to); // other workstations are in the source
    }
}

void PostgresEngine::copy_with_tools(const std::string& from, const std::string& to)
{
    // The process number keeps two programs on one machine from writing the same dump. The file is
    // removed on success and on failure alike.
    const auto dump = fs::temp_directory_path() / ("velmoran-copy-" + server_name(to) + "-" + std::to_string(::getpid()) + ".kbf");
    try {
        backup_database(from, dump);
        restore_into(server_name(to), to, dump);
    } catch (...) {
        remove_quietly(dump);
        throw;
    }
    remove_quietly(dump);
}

void PostgresEngine::drop_database(const std::string& catalogue)
{
    if (!database_exists(catalogue)) {
        throw DbError(ErrorKind::NoSuchDatabase, 0,
            "The database '" + catalogue + "' does not exist on the server '" + m_server.display() + "'");
    }
    // Our own session would stand in the way of a plain drop. The engine is left without a current
    // database, so open() must come before the next statement.
    if (is_current(catalogue)) {
        m_session.reset();
        m_catalogue.clear();
    }
    drop_by_name(server_name(catalogue));
}

std::vector<std::string> PostgresEngine::tool_arguments(const std::string& program) const
{
    // --no-password makes a tool fail instead of waiting for someone to type one.
    std::vector<std::string> args { program, "--host", m_server.host, "--username", m_server.user, "--no-password" };
    if (!m_server.port.empty()) {
        args.insert(args.end(), { "--port", m_server.port });
    }
    return args;
}

std::vector<std::string> PostgresEngine::tool_environment() const
{
    if (m_server.password.empty()) {
        return {};
    }
    // The client tools read this variable, which keeps the password out of the argument list. An
    // empty password sets nothing.
    return { "PGPASSWORD=" + m_server.password };
}

void PostgresEngine::backup_database(const std::string& catalogue, const fs::path& file)
{
    if (!database_exists(catalogue)) {
        throw DbError(ErrorKind::NoSuchDatabase, 0,
            "The database '" + catalogue + "' does not exist on the server '" + m_server.display() + "'");
    }
    // Written beside the target and renamed over it only when complete, so a failed
    // backup never costs the previous one.
    const fs::path part = file.string() + ".part";
    remove_quietly(part);
    auto args = tool_arguments("pg_dump");
    // The custom format is an archive that pg_restore can list and read. Owners and grants are
    // left out because the target server may not have the same roles.
    args.insert(args.end(), { "--format=custom", "--no-owner", "--no-acl", "--file", part.string(),
                                "--dbname", server_name(catalogue) });
    const auto run = run_tool(args, tool_environment());
    if (run.exit_code != 0) {
        remove_quietly(part);
        throw DbError(ErrorKind::Other, run.exit_code, tool_failure("Cannot back up the database '" + catalogue + "'", run));
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) {
        remove_quietly(part);
        throw DbError(
            ErrorKind::Other, ec.value(), "Cannot write the backup file '" + file.string() + "': " + ec.message());
    }
}

// The name must be free. Creation stands outside the try, so if it is taken, the database already
// there is not dropped.
void PostgresEngine::restore_into(const std::string& name, const std::string& catalogue, const fs::path& file)
{
    maintenance().exec("create database " + quote_identifier(name) + " template template0 encoding 'UTF8'");
    auto args = tool_arguments("pg_restore");
    // The tool stops at its first error and undoes everything, so a restore is never taken for
    // complete when part of it failed.
    args.insert(args.end(), { "--no-owner", "--no-acl", "--exit-on-error", "--single-transaction", "--dbname", name,
                                file.string() });
    const auto run = run_tool(args, tool_environment());
    try {
        if (run.exit_code != 0) {
            // Thrown inside the try so that the half-made database is dropped by the same cleanup.
            throw DbError(ErrorKind::Other, run.exit_code,
                tool_failure("Cannot restore the database '" + catalogue + "' from '" + file.string() + "'", run));
        }
        add_collation(name, catalogue); // a backup of a database without Persian text lacks it
        // A restore brings no statistics: the planner would guess until autovacuum came by.
        PostgresSession(m_server, name, catalogue).exec(statistics_sql);
    } catch (...) {
        drop_by_name(name);
        throw;
    }
}

void PostgresEngine::restore_database(const std::string& catalogue, const fs::path& file)
{
    if (!fs::is_regular_file(file)) {
        throw DbError(ErrorKind::NoSuchDatabase, 0, "The backup file '" + file.string() + "' does not exist");
    }
    // Listing reads the archive's table of contents and needs no server, so a file that is no
    // archive is found out before any database is touched.
    const auto listed = run_tool({ "pg_restore", "--list", file.string() });
    if (listed.exit_code != 0) {
        throw DbError(ErrorKind::Damaged, listed.exit_code,
            tool_failure("The backup file '" + file.string() + "' is damaged", listed));
    }
    // The session is closed further down, which would silently end the caller's transaction.
    if (is_current(catalogue) && in_transaction()) {
        throw DbError(ErrorKind::Other, 0, "Cannot restore the database '" + catalogue + "' inside a transaction");
    }

    // Restored beside the live database and put in its place only when complete.
    const auto name = server_name(catalogue);
    // The suffix has 9 bytes, so at most 54 of the name are kept: 54 + 9 = 63. "dzoda" gives
    // "dzoda__restore".
    const auto side = name.substr(0, longest_name - 9) + "__restore";
    // Clears what an interrupted restore may have left under this name.
    drop_by_name(side);
    restore_into(side, catalogue, file);
    const bool was_current = is_current(catalogue);
    const auto current = m_catalogue;
    m_left.reset();
    // Up to here a failure leaves the live database and our session as they were; only now does
    // the session make way for the exchange.
    if (was_current) {
        m_session.reset();
    }
    // Every other session on it ends here; each finds the restored database at its next statement.
    drop_by_name(name);
    // A rename needs a free name and nobody connected to the side database, so it comes after the
    // drop and runs from the maintenance session.
    maintenance().exec("alter database " + quote_identifier(side) + " rename to " + quote_identifier(name));
    if (was_current) {
        open(current);
    }
}

} // namespace db
