#include "platform/db/sqlite_engine.h"

#include "platform/db/sql_lexer.h"
#include "platform/os/paths.h"

#include <sqlite3.h>

#include <regex>
#include <system_error>

namespace db {

namespace fs = std::filesystem;

namespace {

std::string type_sql(const ColumnDef& c)
{
    switch (c.type) {
    case ColumnType::TinyInt:
        return "tinyint";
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

void check_catalogue_name(const std::string& catalogue)
{
    if (catalogue.empty() || catalogue == "." || catalogue == ".."
        || catalogue.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        throw DbError(ErrorKind::NoSuchDatabase, 0, invalid_name(catalogue));
    }
}

std::string unquoted(std::string name)
{
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

void remove_quietly(const fs::path& p)
{
    std::error_code ignored; // the file may well not be there
    fs::remove(p, ignored);
}

// Copies every page of one open database into another in one step.
void copy_pages(SqliteDatabase& source, SqliteDatabase& target, const std::string& what)
{
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup) {
        target.check(sqlite3_errcode(target.handle()), what);
    }
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) {
        target.check(step, what);
    }
    target.check(finish, what);
}

// Copies a live database into a new file page by page, as one read of one moment. The
// day's first change to the book waits for the day's copy, and rebuilding the book as a
// vacuum does takes twice as long. The copy is left in the plain journal mode, a file
// that stands alone.
void copy_into(const fs::path& source, const fs::path& target)
{
    // Read page by page through the small cache, not through a memory map: mapped, every
    // page of the book would stay resident until the copy ends, as much memory as the book
    // is large, for no gain in time.
    SqliteDatabase from(source, SqliteDatabase::Mode::ReadWrite);
    SqliteDatabase to(target, SqliteDatabase::Mode::Create);
    // A copy that fails is deleted whole: it needs no log, and no page of it has to reach
    // the disk before the last.
    to.run("pragma journal_mode = off");
    to.run("pragma synchronous = off");
    copy_pages(from, to, "copy to " + target.string());
    // The copied first page names the source's mode: the file is set to the plain one, in a
    // last write that takes every page to the disk with it.
    to.run("pragma synchronous = full");
    to.run("pragma journal_mode = delete");
}

} // namespace

SqliteEngine::SqliteEngine(fs::path data_folder)
    : m_folder(std::move(data_folder))
{
}

SqliteEngine::~SqliteEngine() = default;

fs::path SqliteEngine::file_of(const std::string& catalogue) const
{
    check_catalogue_name(catalogue);
    return os::resolve_in_folder(m_folder, catalogue + ".db");
}

fs::path SqliteEngine::existing_file_of(const std::string& catalogue) const
{
    if (!fs::is_directory(m_folder)) {
        throw DbError(ErrorKind::NoSuchDatabase, SQLITE_CANTOPEN,
            cannot_reach(catalogue, "پوشه داده ها " + m_folder.string() + " وجود ندارد"));
    }
    auto file = file_of(catalogue);
    if (!fs::is_regular_file(file)) {
        throw DbError(ErrorKind::NoSuchDatabase, SQLITE_CANTOPEN,
            cannot_reach(catalogue, "پرونده " + file.string() + " وجود ندارد"));
    }
    return file;
}

bool SqliteEngine::is_current(const std::string& catalogue) const
{
    return m_db && os::iequals(m_catalogue, catalogue);
}

SqliteDatabase& SqliteEngine::session()
{
    if (!m_db) {
        throw DbError(ErrorKind::Connect, 0, not_open);
    }
    return *m_db;
}

void SqliteEngine::open(const std::string& catalogue)
{
    if (m_db && m_db->in_transaction()) {
        throw DbError(ErrorKind::Other, 0, "Cannot switch to the database '" + catalogue + "' inside a transaction");
    }
    // The new session is complete before the old one goes, so a failure keeps the old.
    auto next = std::make_unique<SqliteDatabase>(existing_file_of(catalogue), SqliteDatabase::Mode::ReadWrite);
    m_db = std::move(next);
    m_catalogue = catalogue;
    m_columns.clear();
}

void SqliteEngine::close()
{
    m_columns.clear();
    m_db.reset();
    m_catalogue.clear();
}

std::string SqliteEngine::placeholder(int position) const
{
    return "?" + std::to_string(position);
}

StatementResult SqliteEngine::run(const std::string& statement, const std::vector<Value>& params)
{
    if (may_change_schema(statement)) {
        m_columns.clear();
    }
    return session().run(statement, params);
}

InsertedRow SqliteEngine::insert_row(
    const std::string& table, const std::vector<std::string>& columns, const std::vector<Value>& values)
{
    std::string sql = "insert into " + quote_identifier(table);
    if (columns.empty()) {
        sql += " default values";
    } else {
        sql += " (" + column_list(columns) + ") values (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? ", " : "") + placeholder(static_cast<int>(i + 1));
        }
        sql += ")";
    }
    auto stored = session().run(sql + " returning rowid, *", values);
    return split_identity(std::move(stored));
}

// One prepared insert bound row after row: the store keeps the statement between runs.
void SqliteEngine::insert_rows(
    const std::string& table, const std::vector<std::string>& columns, const std::vector<std::vector<Value>>& rows)
{
    std::string sql = "insert into " + quote_identifier(table) + " (" + column_list(columns) + ") values (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ", " : "") + placeholder(static_cast<int>(i + 1));
    }
    sql += ")";
    for (const auto& row : rows) {
        session().run(sql, row);
    }
}

std::int64_t SqliteEngine::update_row(const std::string& table, const Value& identity,
    const std::vector<std::string>& columns, const std::vector<Value>& values)
{
    std::string sql = "update " + quote_identifier(table) + " set ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ", " : "") + quote_identifier(columns[i]) + " = " + placeholder(static_cast<int>(i + 1));
    }
    sql += " where rowid = " + placeholder(static_cast<int>(columns.size() + 1));
    auto params = values;
    params.push_back(identity);
    return session().run(sql, params).rows_affected;
}

std::int64_t SqliteEngine::delete_row(const std::string& table, const Value& identity)
{
    return session().run("delete from " + quote_identifier(table) + " where rowid = ?1", { identity }).rows_affected;
}

StatementResult SqliteEngine::read_row(const std::string& table, const Value& identity)
{
    return session().run("select * from " + quote_identifier(table) + " where rowid = ?1", { identity });
}

// IMMEDIATE takes the write lock at once, so two workstations drawing the next number
// wait for each other instead of both reading the same maximum.
void SqliteEngine::begin()
{
    session().exec("begin immediate");
}
void SqliteEngine::commit()
{
    try {
        session().exec("commit");
    } catch (...) {
        m_columns.clear(); // the store may have rolled the transaction back
        throw;
    }
}
void SqliteEngine::rollback()
{
    // A table created or changed inside the transaction is gone again.
    m_columns.clear();
    session().exec("rollback");
}
bool SqliteEngine::in_transaction() const
{
    return m_db && m_db->in_transaction();
}

// Every open of a one-table query asks both, so a table once found is kept.
bool SqliteEngine::table_exists(const std::string& table)
{
    if (m_columns.contains(os::lower_ascii(table))) {
        return true;
    }
    const bool found = !session()
                            .run("select 1 from sqlite_master where type = 'table' and name = ?1 collate nocase", { table })
                            .rows.empty();
    if (found) {
        column_names(table);
    }
    return found; // a missing table is not kept: another session may create it
}

std::vector<std::string> SqliteEngine::column_names(const std::string& table)
{
    const auto key = os::lower_ascii(table);
    if (auto it = m_columns.find(key); it != m_columns.end()) {
        return it->second;
    }
    auto result = session().run("select name from pragma_table_info(?1)", { table });
    if (result.rows.empty()) {
        throw DbError(ErrorKind::NoSuchTable, SQLITE_ERROR, "no such table: " + table);
    }
    std::vector<std::string> names;
    for (const auto& row : result.rows) {
        names.push_back(to_text(row.front()));
    }
    return m_columns.emplace(key, std::move(names)).first->second;
}

void SqliteEngine::schema_changed()
{
    m_columns.clear();
}

std::vector<std::string> SqliteEngine::table_names()
{
    auto result = session().run(
        "select name from sqlite_master where type = 'table' and name not like 'sqlite%' order by name", {});
    std::vector<std::string> names;
    for (const auto& row : result.rows) {
        names.push_back(to_text(row.front()));
    }
    return names;
}

bool SqliteEngine::index_exists(const std::string& index)
{
    return !session().run("select 1 from sqlite_master where type = 'index' and name = ?1", { index }).rows.empty();
}

bool SqliteEngine::trigger_exists(const std::string& trigger)
{
    return !session().run("select 1 from sqlite_master where type = 'trigger' and name = ?1", { trigger }).rows.empty();
}

// One writer at a time reaches the file, so the rows need no serialising here.
void SqliteEngine::create_trigger(const RowTrigger& trigger)
{
    std::string sql = "create trigger " + quote_identifier(trigger.name) + " after ";
    switch (trigger.event) {
    case TriggerEvent::Insert:
        sql += "insert";
        break;
    case TriggerEvent::Update:
        sql += "update";
        if (!trigger.columns.empty()) {
            sql += " of " + column_list(trigger.columns);
        }
        break;
    case TriggerEvent::Delete:
        sql += "delete";
        break;
    }
    sql += " on " + quote_identifier(trigger.table) + " for each row begin\n";
    for (const auto& statement : trigger.statements) {
        sql += statement + ";\n";
    }
    // The row just written, by its row number; left alone when it holds the value already.
    if (!trigger.sets_column.empty()) {
        const std::string column = quote_identifier(trigger.sets_column);
        sql += "update " + quote_identifier(trigger.table) + " set " + column + " = " + trigger.value
            + " where rowid = new.rowid and " + column + " <> " + trigger.value + ";\n";
    }
    sql += "end";
    session().exec(sql);
}

bool SqliteEngine::database_exists(const std::string& catalogue)
{
    return fs::is_regular_file(file_of(catalogue));
}

std::string SqliteEngine::column_sql(const ColumnDef& c)
{
    std::string sql = quote_identifier(c.name) + " ";
    if (c.identity) {
        if (c.type != ColumnType::Int && c.type != ColumnType::BigInt && c.type != ColumnType::SmallInt
            && c.type != ColumnType::TinyInt) {
            throw DbError(ErrorKind::Other, 0, "An identity column must be a whole number: " + c.name);
        }
        sql += "integer primary key autoincrement"; // only this spelling numbers the rows itself
    } else {
        sql += type_sql(c);
    }
    sql += c.nullable ? " null" : " not null";
    if (!c.default_sql.empty()) {
        sql += " default " + c.default_sql;
    }
    if (c.collated) {
        sql += " collate \"" + std::string(ArabicCollator::name) + "\"";
    }
    return sql;
}

template <typename F> void SqliteEngine::all_or_nothing(const char* name, F body)
{
    auto& db = session();
    const std::string savepoint = quote_identifier(name);
    db.exec("savepoint " + savepoint);
    try {
        body(db);
    } catch (...) {
        db.exec("rollback to " + savepoint);
        db.exec("release " + savepoint);
        throw;
    }
    db.exec("release " + savepoint);
}

void SqliteEngine::create_table(const TableDef& table)
{
    std::string sql = "create table " + quote_identifier(table.name) + " (";
    const ColumnDef* identity = nullptr;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const auto& c = table.columns[i];
        if (c.identity) {
            identity = &c;
        }
        sql += (i ? ", " : "") + column_sql(c);
    }
    if (identity) {
        if (!table.primary_key.empty()
            && (table.primary_key.size() != 1 || !os::iequals(table.primary_key.front(), identity->name))) {
            throw DbError(ErrorKind::Other, 0,
                "The identity column '" + identity->name + "' must be the only key column of " + table.name);
        }
    } else if (!table.primary_key.empty()) {
        sql += ", ";
        if (!table.primary_key_name.empty()) {
            sql += "constraint " + quote_identifier(table.primary_key_name) + " ";
        }
        sql += "primary key (" + column_list(table.primary_key) + ")";
    }
    sql += ")";
    m_columns.clear();
    session().exec(sql);
}

void SqliteEngine::add_columns(const std::string& table, const std::vector<ColumnDef>& columns)
{
    m_columns.clear();
    all_or_nothing("add_columns", [&](SqliteDatabase& db) {
        for (const auto& c : columns) {
            if (c.identity) {
                throw DbError(ErrorKind::Other, 0, "An identity column cannot be added to " + table);
            }
            db.exec("alter table " + quote_identifier(table) + " add column " + column_sql(c));
        }
    });
}

// The engine cannot add a key to a table that exists; a unique index of the key's name
// enforces the same.
void SqliteEngine::add_primary_key(
    const std::string& table, const std::string& key_name, const std::vector<std::string>& columns)
{
    session().exec("create unique index " + quote_identifier(key_name) + " on " + quote_identifier(table) + " ("
        + column_list(columns) + ")");
}

std::string SqliteEngine::translate_script(const std::string& script) const
{
    static const std::regex identity_column(
        R"re(("[^"]+"|[A-Za-z_][A-Za-z0-9_#]*)\s+(?:bigint|int|integer|smallint|tinyint)\s+identity(?:\s*\(\s*\d+\s*,\s*\d+\s*\))?)re",
        std::regex::icase);
    static const std::regex key_constraint(
        R"re(,\s*constraint\s+(?:"[^"]+"|[A-Za-z_][A-Za-z0-9_#]*)\s+primary\s+key\s*(?:clustered\s*)?\(([^)]*)\))re",
        std::regex::icase);

    std::string out;
    for (auto statement : split_statements(script)) {
        std::smatch column;
        if (std::regex_search(statement, column, identity_column)) {
            const auto name = unquoted(column[1].str());
            statement = column.prefix().str() + column[1].str() + " integer primary key autoincrement"
                + column.suffix().str();
            std::smatch key;
            if (std::regex_search(statement, key, key_constraint)) {
                std::string keyed = key[1].str();
                keyed.erase(0, keyed.find_first_not_of(" \t\r\n"));
                keyed.erase(keyed.find_last_not_of(" \t\r\n") + 1);
                if (!os::iequals(unquoted(keyed), name)) {
                    throw DbError(ErrorKind::Other, 0, "The identity column '" + name + "' must be the only key column",
                        statement);
                }
                statement = key.prefix().str() + key.suffix().str(); // the column carries the key
            }
        }
        out += statement;
        out += ";\n";
    }
    return out;
}

void SqliteEngine::execute_script(const std::string& script)
{
    m_columns.clear();
    const auto translated = translate_script(script);
    all_or_nothing("script", [&](SqliteDatabase& db) {
        for (const auto& statement : split_statements(translated)) {
            db.run(statement);
        }
    });
}

void SqliteEngine::create_database(const std::string& catalogue)
{
    const auto file = file_of(catalogue);
    if (fs::exists(file)) {
        throw DbError(ErrorKind::Other, 0, "The database '" + catalogue + "' already exists: " + file.string());
    }
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec) {
        throw DbError(ErrorKind::Connect, ec.value(),
            "Cannot create the data folder '" + m_folder.string() + "': " + ec.message());
    }
    SqliteDatabase created(file, SqliteDatabase::Mode::Create);
}

void SqliteEngine::copy_database(const std::string& from, const std::string& to)
{
    const auto source = existing_file_of(from);
    const auto target = file_of(to);
    if (fs::exists(target)) {
        throw DbError(ErrorKind::Other, 0, "The database '" + to + "' already exists: " + target.string());
    }
    try {
        copy_into(source, target);
    } catch (...) {
        remove_quietly(target);
        throw;
    }
}

void SqliteEngine::drop_database(const std::string& catalogue)
{
    const auto file = existing_file_of(catalogue);
    if (is_current(catalogue)) {
        close();
    }
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) {
        throw DbError(
            ErrorKind::Other, ec.value(), "Cannot delete the database file '" + file.string() + "': " + ec.message());
    }
    remove_quietly(file.string() + "-wal");
    remove_quietly(file.string() + "-shm");
}

void SqliteEngine::backup_database(const std::string& catalogue, const fs::path& file)
{
    const auto source = existing_file_of(catalogue);
    // Written beside the target and renamed over it only when complete, so a failed
    // backup never costs the previous one.
    const fs::path part = file.string() + ".part";
    remove_quietly(part);
    try {
        copy_into(source, part);
        fs::rename(part, file);
    } catch (const fs::filesystem_error& e) {
        remove_quietly(part);
        throw DbError(ErrorKind::Other, e.code().value(),
            "Cannot write the backup file '" + file.string() + "': " + e.code().message());
    } catch (...) {
        remove_quietly(part);
        throw;
    }
}

void SqliteEngine::restore_database(const std::string& catalogue, const fs::path& file)
{
    if (!fs::is_regular_file(file)) {
        throw DbError(
            ErrorKind::NoSuchDatabase, SQLITE_CANTOPEN, "The backup file '" + file.string() + "' does not exist");
    }
    SqliteDatabase source(file, SqliteDatabase::Mode::ReadOnly);
    const auto verdict = source.run("pragma quick_check");
    if (verdict.rows.empty() || to_text(verdict.rows.front().front()) != "ok") {
        throw DbError(ErrorKind::Damaged, SQLITE_CORRUPT,
            "The backup file '" + file.string()
                + "' is damaged: " + (verdict.rows.empty() ? std::string() : to_text(verdict.rows.front().front())));
    }

    if (!database_exists(catalogue)) {
        create_database(catalogue);
    }
    std::unique_ptr<SqliteDatabase> side;
    SqliteDatabase* target = nullptr;
    if (is_current(catalogue)) {
        if (m_db->in_transaction()) {
            throw DbError(ErrorKind::Other, 0, "Cannot restore the database '" + catalogue + "' inside a transaction");
        }
        target = m_db.get();
        m_columns.clear();
    } else {
        side = std::make_unique<SqliteDatabase>(existing_file_of(catalogue), SqliteDatabase::Mode::ReadWrite);
        target = side.get();
    }

    // Copying pages into the live file keeps every other session on it consistent: they
    // see the restored content at their next statement.
    copy_pages(source, *target, "restore from " + file.string());
    // A backup of a book that was never analysed brings no statistics with it.
    target->run("analyze");
}

void SqliteEngine::analyze()
{
    session().run("analyze");
}

} // namespace db
