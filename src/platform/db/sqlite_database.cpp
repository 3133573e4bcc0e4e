#include "platform/db/sqlite_database.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

namespace db {

namespace {

// The voucher lines and the report reruns send the same few statements again and again,
// and preparing a statement costs more than running a small insert.
constexpr std::size_t kept_statements = 48;

int compare_arabic(void* collator, int na, const void* a, int nb, const void* b)
{
    // Equal bytes are equal text under any collation. An index led by the year meets its
    // own year on every step of every lookup: those pairs end here, without a call.
    if (na == nb && (na == 0 || std::memcmp(a, b, static_cast<std::size_t>(na)) == 0))
        return 0;
    return static_cast<const ArabicCollator*>(collator)->compare(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

bool only_blanks_or_comments(const char* tail)
{
    for (const char* p = tail; *p;) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') {
                ++p;
            }
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (!end) {
                return true;
            }
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

Value column_value(sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, i);
    case SQLITE_NULL:
        return std::monostate {};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
    }
    }
}

} // namespace

ErrorKind sqlite_error_kind(int code, const std::string& message)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorKind::Busy;
    case SQLITE_CONSTRAINT:
        return ErrorKind::Constraint;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrorKind::Damaged;
    case SQLITE_CANTOPEN:
        return ErrorKind::Connect;
    case SQLITE_MISMATCH:
        return ErrorKind::Conversion;
    default:
        break;
    }
    if (message.starts_with("no such table")) {
        return ErrorKind::NoSuchTable;
    }
    if (message.starts_with("no such column") || message.find("has no column named") != std::string::npos) {
        return ErrorKind::NoSuchColumn;
    }
    return ErrorKind::Other;
}

void SqliteDatabase::Closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

void SqliteDatabase::Finalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

// A kept statement on loan to one run: back to the kept ones, reset and unbound, however
// the run ends, so that it holds no read of the file between runs.
class SqliteDatabase::Lease final {
public:
    Lease(SqliteDatabase& owner, std::string text, Prepared statement)
        : m_owner(owner), m_text(std::move(text)), m_statement(std::move(statement))
    {
    }
    ~Lease()
    {
        if (!m_statement) {
            return;
        }
        sqlite3_reset(m_statement.get());
        sqlite3_clear_bindings(m_statement.get());
        m_owner.keep(std::move(m_text), std::move(m_statement));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    sqlite3_stmt* get() const { return m_statement.get(); }

private:
    SqliteDatabase& m_owner;
    std::string m_text;
    Prepared m_statement;
};

SqliteDatabase::Prepared SqliteDatabase::prepared(const std::string& statement)
{
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        if (it->text == statement) {
            Prepared found = std::move(it->statement);
            m_kept.erase(std::next(it).base());
            return found;
        }
    }
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    check(sqlite3_prepare_v2(m_db.get(), statement.c_str(), static_cast<int>(statement.size() + 1), &raw, &tail),
        statement);
    Prepared made(raw);
    if (tail && !only_blanks_or_comments(tail)) {
        throw DbError(ErrorKind::Other, SQLITE_MISUSE, "One statement was expected", statement);
    }
    return made;
}

void SqliteDatabase::keep(std::string text, Prepared statement)
{
    if (m_kept.size() >= kept_statements) {
        m_kept.erase(m_kept.begin());
    }
    m_kept.push_back({ std::move(text), std::move(statement) });
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode)
    : m_file(file)
{
    int flags = SQLITE_OPEN_EXRESCODE;
    flags |= mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    m_db.reset(raw);
    if (rc != SQLITE_OK) {
        const std::string why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw DbError(sqlite_error_kind(rc, why), rc, "پرونده " + file.string() + " باز نشد\n" + why);
    }
    check(sqlite3_create_collation_v2(raw, ArabicCollator::name, SQLITE_UTF8, &m_collator, &compare_arabic, nullptr),
        "create collation");
    check(sqlite3_busy_timeout(raw, 10000), "busy timeout");
    // A double-quoted name that matches no column must be an error, never a text: the
    // schema probes ask for columns exactly that way.
    check(sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr), "double-quoted strings");
    check(sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr), "double-quoted strings");
    try {
        // Reading the catalogue is what finds a file that is not a database.
        run("select count(*) from sqlite_master");
        if (mode != Mode::ReadOnly) {
            run("pragma journal_mode = wal");
        }
    } catch (const DbError& e) {
        if (e.kind() != ErrorKind::Damaged) {
            throw;
        }
        throw DbError(ErrorKind::Damaged, e.code(),
            "پرونده " + file.string() + " آسيب ديده است يا پايگاه داده نيست\n" + e.message(), e.statement());
    }
    run("pragma foreign_keys = off");
    run("pragma case_sensitive_like = on");
    // The page cache stays at the store's own 2 MB. Its size is also how much a GROUP BY or
    // an ORDER BY sorts in memory before it merges sorted runs, and a trial balance sorts
    // every line of the year: in runs of 2 MB the sort stays in the processor's cache, while
    // a 64 MB cache made the trial balance twice as slow and held up to 130 MB more at
    // 300,000 vouchers. A re-read page comes from the system's file cache, so the ledgers
    // lose little by it. No memory map either: its pages count against the program, a
    // whole year's lines after one trial balance.
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::check(int rc, const std::string& statement) const
{
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) {
        return;
    }
    const std::string message = m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(rc);
    throw DbError(sqlite_error_kind(rc, message), rc, message, statement);
}

StatementResult SqliteDatabase::run(const std::string& statement, const std::vector<Value>& params)
{
    Prepared made = prepared(statement);
    StatementResult result;
    if (!made) {
        return result; // only blanks or comments
    }
    const Lease stmt(*this, statement, std::move(made));
    sqlite3_stmt* raw = stmt.get();

    const int wanted = sqlite3_bind_parameter_count(raw);
    for (int i = 0; i < wanted && i < static_cast<int>(params.size()); ++i) {
        const auto& v = params[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        if (const auto* n = std::get_if<std::int64_t>(&v)) {
            rc = sqlite3_bind_int64(raw, i + 1, *n);
        } else if (const auto* d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(raw, i + 1, *d);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            rc = sqlite3_bind_text64(raw, i + 1, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else {
            rc = sqlite3_bind_null(raw, i + 1);
        }
        check(rc, statement);
    }

    const auto changes_before = sqlite3_total_changes64(m_db.get());
    int rc = sqlite3_step(raw);
    // The columns are read once the statement ran: a kept "select *" is prepared again by
    // its first step when another session changed the table.
    const int columns = sqlite3_column_count(raw);
    result.returns_rows = columns > 0;
    for (int i = 0; i < columns; ++i) {
        result.columns.emplace_back(sqlite3_column_name(raw, i));
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            row.push_back(column_value(raw, i));
        }
        result.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        check(rc, statement);
    }
    if (sqlite3_total_changes64(m_db.get()) != changes_before) {
        result.rows_affected = sqlite3_changes64(m_db.get());
    }
    return result;
}

bool SqliteDatabase::in_transaction() const
{
    return sqlite3_get_autocommit(m_db.get()) == 0;
}

} // namespace db
