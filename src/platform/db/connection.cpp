/*
 * Keeps one configured database connection and builds its engine, embedded or PostgreSQL, on first
 * need from the Data Source of the connection text. Two private paths lead to the engine: server()
 * gives one that may have no catalogue open, for work on whole databases, while engine() opens the
 * current catalogue first, for work inside it. m_database follows the catalogue in use and falls
 * back to Initial Catalog on close(). Closing discards the engine, so changed settings take effect
 * when the next call builds a new one. Transaction wraps the begin, commit and rollback calls in a
 * scope.
 */
#include "platform/db/connection.h"

#include "platform/db/connection_string.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/sqlite_engine.h"
#include "platform/os/paths.h"

#include <algorithm>

namespace db {

Connection::Connection(std::string name, std::filesystem::path data_folder)
    : m_name(std::move(name))
    , m_data_folder(std::move(data_folder))
{
}

// Defined here, where Engine is a complete type, because the unique_ptr member must be able to
// delete it.
Connection::~Connection() = default;

void Connection::set_data_folder(std::filesystem::path folder)
{
    // The folder is handed to the embedded engine when that is built, so the old engine has to go
    // first.
    close();
    m_data_folder = std::move(folder);
}

void Connection::set_connection_string(std::string text)
{
    // close() resets m_database from the old text; the new catalogue must therefore be taken after
    // it.
    close();
    m_connection_string = std::move(text);
    m_database = parse_connection_string(m_connection_string).initial_catalog;
}

EngineKind Connection::engine_kind() const
{
    return parse_connection_string(m_connection_string).is_embedded() ? EngineKind::Sqlite : EngineKind::Postgres;
}

// The engine is built once and kept until close(). It copies its settings at that moment, so a
// connect timeout set later waits for the next engine.
Engine& Connection::server()
{
    if (!m_engine) {
        const auto settings = parse_connection_string(m_connection_string);
        if (settings.is_embedded()) {
            m_engine = std::make_unique<SqliteEngine>(m_data_folder);
        } else {
            if (settings.data_source.empty()) {
                throw DbError(ErrorKind::Connect, 0, "براي اتصال " + m_name + " سروري تعيين نشده است");
            }
            auto address = ServerAddress::from_data_source(settings.data_source);
            address.user = settings.user_id;
            address.password = settings.password;
            address.connect_timeout = m_connect_timeout;
            m_engine = std::make_unique<PostgresEngine>(std::move(address));
        }
    }
    return *m_engine;
}

// Opening an open connection does nothing, which lets engine() call this before every use.
void Connection::open()
{
    auto& engine = server();
    if (engine.is_open()) {
        return;
    }
    if (m_database.empty()) {
        throw DbError(ErrorKind::Connect, 0, "براي اتصال " + m_name + " پايگاه داده اي تعيين نشده است");
    }
    engine.open(m_database);
}

void Connection::close()
{
    if (m_engine) {
        m_engine->close();
    }
    m_engine.reset();
    // A catalogue switched to with use_database() is forgotten: after "master", the next open goes
    // back to Initial Catalog.
    m_database = parse_connection_string(m_connection_string).initial_catalog;
}

bool Connection::connected() const
{
    return m_engine && m_engine->is_open();
}

const std::string& Connection::database() const
{
    return m_database;
}

// The configured catalogue is opened first, so Initial Catalog must be set even when another is
// wanted. m_database changes only after the switch succeeded; a failed one leaves the old name.
void Connection::use_database(const std::string& catalogue)
{
    auto& e = engine();
    e.open(catalogue);
    m_database = catalogue;
}

Engine& Connection::engine()
{
    open();
    return *m_engine;
}

void Connection::BeginTrans()
{
    // Transactions do not nest: a second begin is refused before it reaches the engine.
    auto& e = engine();
    if (e.in_transaction()) {
        throw DbError(ErrorKind::Other, 0, "The connection '" + m_name + "' is already in a transaction");
    }
    e.begin();
}

void Connection::CommitTrans()
{
    // On a closed connection this opens a session, which has no transaction, so the call ends in
    // the error below.
    auto& e = engine();
    if (!e.in_transaction()) {
        throw DbError(ErrorKind::Other, 0, "The connection '" + m_name + "' has no transaction to commit");
    }
    e.commit();
}

void Connection::RollbackTrans()
{
    auto& e = engine();
    if (!e.in_transaction()) {
        throw DbError(ErrorKind::Other, 0, "The connection '" + m_name + "' has no transaction to roll back");
    }
    e.rollback();
}

bool Connection::in_transaction() const
{
    return m_engine && m_engine->in_transaction();
}

bool Connection::table_exists(const std::string& table)
{
    return engine().table_exists(table);
}

namespace {

bool names_hold(const std::vector<std::string>& names, const std::string& column)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return os::iequals(n, column); });
}

} // namespace

bool Connection::column_exists(const std::string& table, const std::string& column)
{
    auto& e = engine();
    if (!e.table_exists(table)) {
        return false;
    }
    // A known column is answered at once; only a missing one costs the second look.
    if (names_hold(e.column_names(table), column)) {
        return true;
    }
    // What the session knows of the table may be older than another workstation's change,
    // and a missing column is what the start-up adds: it is looked for again first.
    e.schema_changed();
    // The table is asked for again because another session may have dropped it, and listing the
    // columns of a missing table can throw.
    return e.table_exists(table) && names_hold(e.column_names(table), column);
}

int Connection::column_count(const std::string& table)
{
    return static_cast<int>(engine().column_names(table).size());
}

std::vector<std::string> Connection::column_names(const std::string& table)
{
    return engine().column_names(table);
}

std::vector<std::string> Connection::table_names()
{
    return engine().table_names();
}

bool Connection::index_exists(const std::string& index)
{
    return engine().index_exists(index);
}

bool Connection::trigger_exists(const std::string& trigger)
{
    return engine().trigger_exists(trigger);
}

// Goes through server(), so it can be asked while the configured catalogue does not exist yet.
bool Connection::database_exists(const std::string& catalogue)
{
    return server().database_exists(catalogue);
}

void Connection::analyze()
{
    engine().analyze();
}

void Connection::create_table(const TableDef& table)
{
    engine().create_table(table);
}

void Connection::add_columns(const std::string& table, const std::vector<ColumnDef>& columns)
{
    engine().add_columns(table, columns);
}

void Connection::add_primary_key(
    const std::string& table, const std::string& key_name, const std::vector<std::string>& columns)
{
    engine().add_primary_key(table, key_name, columns);
}

void Connection::create_trigger(const RowTrigger& trigger)
{
    engine().create_trigger(trigger);
}

void Connection::execute_script(const std::string& script)
{
    engine().execute_script(script);
}

void Connection::create_database(const std::string& catalogue)
{
    server().create_database(catalogue);
}

void Connection::copy_database(const std::string& from, const std::string& to)
{
    server().copy_database(from, to);
}

void Connection::drop_database(const std::string& catalogue)
{
    server().drop_database(catalogue);
}

void Connection::backup_database(const std::string& catalogue, const std::filesystem::path& file)
{
    server().backup_database(catalogue, file);
}

void Connection::restore_database(const std::string& catalogue, const std::filesystem::path& file)
{
    server().restore_database(catalogue, file);
}

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
{
    // If this throws, the destructor never runs, so an outer transaction already open on the
    // connection is left alone.
    m_connection.BeginTrans();
}

Transaction::~Transaction()
{
    // The engine may have ended the transaction itself, for instance in a failed commit; a
    // rollback would then only throw.
    if (m_done || !m_connection.in_transaction()) {
        return;
    }
    try {
        m_connection.RollbackTrans();
    } catch (const std::exception&) {
        // A destructor must not throw; a failed rollback leaves the engine to end the
        // transaction when the session closes.
    }
}

void Transaction::commit()
{
    m_connection.CommitTrans();
    // Set only after the commit went through, so a failed one still leaves the destructor to roll
    // back what remains open.
    m_done = true;
}

} // namespace db
