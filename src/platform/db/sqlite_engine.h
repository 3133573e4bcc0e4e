#pragma once

#include "platform/db/engine.h"
#include "platform/db/sqlite_database.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace db {

// The embedded store: each catalogue is the file "<catalogue>.db" of the data folder,
// its name resolved there without regard to case.
class SqliteEngine final : public Engine {
public:
    explicit SqliteEngine(std::filesystem::path data_folder);
    ~SqliteEngine() override;

    EngineKind kind() const override { return EngineKind::Sqlite; }

    void open(const std::string& catalogue) override;
    void close() override;
    bool is_open() const override { return m_db != nullptr; }
    const std::string& database() const override { return m_catalogue; }

    std::string placeholder(int position) const override;
    StatementResult run(const std::string& statement, const std::vector<Value>& params) override;

    std::string row_identity_expression() const override { return "rowid"; }
    InsertedRow insert_row(
        const std::string& table, const std::vector<std::string>& columns, const std::vector<Value>& values) override;
    std::int64_t update_row(const std::string& table, const Value& identity, const std::vector<std::string>& columns,
        const std::vector<Value>& values) override;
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
    std::vector<std::string> table_names() override;
    bool database_exists(const std::string& catalogue) override;
    void schema_changed() override;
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

    // The file that holds a catalogue (existing or not).
    std::filesystem::path file_of(const std::string& catalogue) const;
    // The SQL of one column; an identity column carries its own key.
    static std::string column_sql(const ColumnDef& column);

private:
    SqliteDatabase& session();
    std::filesystem::path existing_file_of(const std::string& catalogue) const;
    bool is_current(const std::string& catalogue) const;
    // Runs body inside a savepoint, so that a failure leaves nothing behind.
    template <typename F> void all_or_nothing(const char* name, F body);

    std::filesystem::path m_folder;
    std::string m_catalogue;
    std::unique_ptr<SqliteDatabase> m_db;
    // Each table's columns as this session last read them, by lower-cased name, forgotten
    // at every change of the schema made here. A column another session adds shows when a
    // statement names it (the query asks again), as on the server.
    std::map<std::string, std::vector<std::string>> m_columns;
};

} // namespace db
