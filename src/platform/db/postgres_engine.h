#pragma once

#include "platform/db/engine.h"
#include "platform/db/postgres_session.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace db {

// A PostgreSQL server: each catalogue is a database there, named in lower case (so
// that catalogue names match without regard to case, as on the embedded store) after
// an optional prefix that lets several installations share one server.
class PostgresEngine final : public Engine {
public:
    // The environment variable whose value prefixes every database name.
    static constexpr const char* prefix_variable = "VELMORAN_PG_DATABASE_PREFIX";

    explicit PostgresEngine(ServerAddress server);
    ~PostgresEngine() override;

    EngineKind kind() const override { return EngineKind::Postgres; }

    void open(const std::string& catalogue) override;
    void close() override;
    bool is_open() const override { return m_session != nullptr; }
    const std::string& database() const override { return m_catalogue; }

    std::string placeholder(int position) const override;
    StatementResult run(const std::string& statement, const std::vector<Value>& params) override;

    // A row is addressed by its table's primary key, which other workstations' updates
    // leave alone; a table without one by ctid, which moves when the row is updated:
    // update_row remembers where it went.
    std::string row_identity_expression() const override { return "ctid::text"; }
    std::string row_identity_expression(const std::string& table) override;
    InsertedRow insert_row(
        const std::string& table, const std::vector<std::string>& columns, const std::vector<Value>& values) override;
    std::int64_t update_row(const std::string& table, const Value& identity, const std::vector<std::string>& columns,
        const std::vector<Value>& values) override;
    Value identity_after_update(const Value& identity) const override;
    std::int64_t delete_row(const std::string& table, const Value& identity) override;
    StatementResult read_row(const std::string& table, const Value& identity) override;
    void insert_rows(const std::string& table, const std::vector<std::string>& columns,
        const std::vector<std::vector<Value>>& rows) override;

    void begin() override;
    void commit() override;
    void rollback() override;
    bool in_transaction() const override;

    bool table_exists(const std::string& table) override;
    std::vector<std::string> column_names(const std::string& table) override;
    bool index_exists(const std::string& index) override;
    bool trigger_exists(const std::string& trigger) override;
    std::vector<std::string> table_names(); // overrides the engine's listing once it has one
    bool database_exists(const std::string& catalogue) override;
    void analyze() override;

    void create_table(const TableDef& table) override;
    void add_columns(const std::string& table, const std::vector<ColumnDef>& columns) override;
    void create_trigger(const RowTrigger& trigger) override;
    void add_primary_key(
        const std::string& table, const std::string& key_name, const std::vector<std::string>& columns) override;
    std::string translate_script(const std::string& script) const override;
    void execute_script(const std::string& script) override;

    void create_database(const std::string& catalogue) override;
    void copy_database(const std::string& from, const std::string& to) override;
    void drop_database(const std::string& catalogue) override;
    void backup_database(const std::string& catalogue, const std::filesystem::path& file) override;
    void restore_database(const std::string& catalogue, const std::filesystem::path& file) override;

    // The server's name of a catalogue's database.
    std::string server_name(const std::string& catalogue) const;
    static std::string column_sql(const ColumnDef& column);

    void schema_changed() override;
    // Requests sent to the server by the current session.
    std::int64_t round_trips() const { return m_session ? m_session->round_trips() : 0; }

private:
    // What the session knows of a table, fetched once: schema changes forget it.
    struct TableInfo {
        std::string table; // the table's own spelling
        std::vector<std::string> columns;
        std::vector<std::pair<std::string, std::string>> key; // name and type; none: ctid
    };
    const TableInfo* table_info(const std::string& table); // none: no such table
    const TableInfo& row_key(const std::string& table);
    static std::string identity_sql(const TableInfo& key);
    static std::string identity_condition(const TableInfo& key, int position);

    PostgresSession& session();
    // A session on the server's own database, for what concerns whole databases.
    PostgresSession& maintenance();
    bool is_current(const std::string& catalogue) const;
    void create_empty(const std::string& name, const std::string& catalogue, const char* template_name);
    void add_collation(const std::string& name, const std::string& catalogue);
    void copy_with_tools(const std::string& from, const std::string& to);
    void restore_into(const std::string& name, const std::string& catalogue, const std::filesystem::path& file);
    void drop_by_name(const std::string& name);
    std::vector<std::string> tool_arguments(const std::string& program) const;
    std::vector<std::string> tool_environment() const;
    template <typename F> void all_or_nothing(F body);

    ServerAddress m_server;
    std::string m_prefix;
    std::string m_catalogue;
    std::unique_ptr<PostgresSession> m_session;
    std::unique_ptr<PostgresSession> m_maintenance;
    // The session last left for another database, kept for the way back: a step into the
    // master database and out again (the login window's check, the start-up's steps) then
    // costs no new login. It goes wherever a database is copied, dropped or replaced.
    std::unique_ptr<PostgresSession> m_left;
    std::map<std::string, TableInfo> m_tables; // cleared by every schema change
    TableInfo m_unknown;
    int m_reconnects_seen = 0;
    Value m_moved_from;
    Value m_moved_to;
};

} // namespace db
