#pragma once

#include "platform/db/schema.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace db {

class Engine;

enum class EngineKind { Sqlite, Postgres };

// The server named ".\sqlexpress" is the embedded store (a file per catalogue in the
// data folder); any other names a PostgreSQL server.
inline constexpr const char* embedded_server = ".\\sqlexpress";

// One database connection, configured by an ADO-style text
// ("...;Initial Catalog=DZoda;Data Source=.\sqlexpress"; keys matched without regard to
// case). Statements run through db::Query. A query opened on a closed connection opens it.
class Connection final {
public:
    Connection(std::string name, std::filesystem::path data_folder);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& name() const { return m_name; }
    const std::filesystem::path& data_folder() const { return m_data_folder; }
    void set_data_folder(std::filesystem::path folder);

    void set_connection_string(std::string text);   // closes the connection first
    const std::string& connection_string() const { return m_connection_string; }
    void set_connect_timeout(int seconds) { m_connect_timeout = seconds; }
    int connect_timeout() const { return m_connect_timeout; }

    void open();    // throws DbError (Connect, NoSuchDatabase, Damaged)
    void close();
    bool connected() const;
    EngineKind engine_kind() const;   // from the connection string's Data Source

    // The catalogue that statements run in; "master" and back again.
    const std::string& database() const;
    void use_database(const std::string& catalogue);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool in_transaction() const;

    // Catalogue probes of the current database (and of the server for databases).
    bool table_exists(const std::string& table);
    bool column_exists(const std::string& table, const std::string& column);
    int column_count(const std::string& table);
    std::vector<std::string> column_names(const std::string& table);
    std::vector<std::string> table_names();   // user tables of the current database
    bool index_exists(const std::string& index);
    bool trigger_exists(const std::string& trigger);
    bool database_exists(const std::string& catalogue);
    // Gathers the planner's statistics of the current database (after a bulk fill).
    void analyze();

    // Schema changes in the engine's own dialect.
    void create_table(const TableDef& table);
    void add_columns(const std::string& table, const std::vector<ColumnDef>& columns);
    void add_primary_key(const std::string& table, const std::string& key_name,
                         const std::vector<std::string>& columns);
    void create_trigger(const RowTrigger& trigger);
    // Runs a script of the template dialect (see sql/template/README.md): several
    // statements separated by ";" at the end of a line.
    void execute_script(const std::string& script);

    // Whole databases of the server (files of the data folder on the embedded store).
    void create_database(const std::string& catalogue);
    void copy_database(const std::string& from, const std::string& to);
    void drop_database(const std::string& catalogue);
    void backup_database(const std::string& catalogue, const std::filesystem::path& file);
    void restore_database(const std::string& catalogue, const std::filesystem::path& file);

    // The live engine session; opens the connection when needed.
    Engine& engine();

private:
    Engine& server();   // the engine, without needing a catalogue open

    std::string m_name;
    std::string m_database;   // the catalogue in use: Initial Catalog, or the one switched to
    std::filesystem::path m_data_folder;
    std::string m_connection_string;
    int m_connect_timeout = 15;
    std::unique_ptr<Engine> m_engine;
};

// All or nothing: rolls back in its destructor unless committed; never throws there.
class Transaction final {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

}  // namespace db
