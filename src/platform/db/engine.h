#pragma once

#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/value.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace db {

// What one statement gave back.
struct StatementResult {
    bool returns_rows = false; // the statement has a result set (possibly empty)
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
    std::int64_t rows_affected = 0;
};

// A row just inserted: its identity and the row as the table stored it (defaults, identity
// and the column types' conversions applied), given back by the insert itself.
struct InsertedRow {
    Value identity;
    StatementResult stored;
};

// One session with a database server or the embedded store. One implementation per
// engine; everything engine-specific that the layers above need is a call here.
class Engine {
public:
    virtual ~Engine() = default;

    virtual EngineKind kind() const = 0;

    // The catalogue the session works in; open() may be called again to switch.
    virtual void open(const std::string& catalogue) = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    virtual const std::string& database() const = 0;

    // One statement; its parameters are written with placeholder(1), placeholder(2), ...
    virtual std::string placeholder(int position) const = 0;
    virtual StatementResult run(const std::string& statement, const std::vector<Value>& params) = 0;

    // Row identity for editable selects: an expression the select list can carry, and
    // the row writes that address a row of a base table by it.
    virtual std::string row_identity_expression() const = 0;
    // The same for a select of `table`: an engine may address rows by the table's key.
    virtual std::string row_identity_expression(const std::string& table) { (void)table; return row_identity_expression(); }
    virtual InsertedRow insert_row(const std::string& table, const std::vector<std::string>& columns,
        const std::vector<Value>& values)
        = 0;
    virtual std::int64_t update_row(const std::string& table, const Value& identity,
        const std::vector<std::string>& columns, const std::vector<Value>& values)
        = 0;
    // Where a row is found after update_row moved it; most engines keep it in place.
    virtual Value identity_after_update(const Value& identity) const { return identity; }
    virtual std::int64_t delete_row(const std::string& table, const Value& identity) = 0;
    virtual StatementResult read_row(const std::string& table, const Value& identity) = 0;
    // The engine's bulk path: many rows of the same columns into one table, for filling a
    // book; inside the caller's transaction when one is open.
    virtual void insert_rows(const std::string& table, const std::vector<std::string>& columns,
        const std::vector<std::vector<Value>>& rows)
        = 0;

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool in_transaction() const = 0;

    // Catalogue probes; table and column names match without regard to ASCII case.
    virtual bool table_exists(const std::string& table) = 0;
    virtual std::vector<std::string> column_names(const std::string& table) = 0;
    // An index of that exact name in the current database.
    virtual bool index_exists(const std::string& index) = 0;
    // A trigger of that exact name in the current database.
    virtual bool trigger_exists(const std::string& trigger) = 0;
    // The user tables of the current database, the engine's own bookkeeping left out.
    virtual std::vector<std::string> table_names();
    virtual bool database_exists(const std::string& catalogue) = 0;
    // Forget what is known of the tables: another session may have changed them.
    virtual void schema_changed() {}
    // Gathers the statistics the planner chooses its paths by (after a bulk fill or a
    // restore; the server also keeps them up by itself, the embedded store does not).
    virtual void analyze() = 0;

    virtual void create_table(const TableDef& table) = 0;
    virtual void add_columns(const std::string& table, const std::vector<ColumnDef>& columns) = 0;
    virtual void add_primary_key(
        const std::string& table, const std::string& key_name, const std::vector<std::string>& columns)
        = 0;
    virtual void create_trigger(const RowTrigger& trigger) = 0;
    // The template dialect rewritten into this engine's own SQL.
    virtual std::string translate_script(const std::string& script) const = 0;
    virtual void execute_script(const std::string& script) = 0;

    virtual void create_database(const std::string& catalogue) = 0;
    virtual void copy_database(const std::string& from, const std::string& to) = 0;
    virtual void drop_database(const std::string& catalogue) = 0;
    virtual void backup_database(const std::string& catalogue, const std::filesystem::path& file) = 0;
    virtual void restore_database(const std::string& catalogue, const std::filesystem::path& file) = 0;
};

// A double-quoted identifier; a name holding a double quote is refused.
std::string quote_identifier(const std::string& name);
// An insert's returned row whose first column is the identity, split into the two.
InsertedRow split_identity(StatementResult returned);
// The names quoted and separated by ", ", for column lists of inserts and keys.
std::string column_list(const std::vector<std::string>& columns);

} // namespace db
