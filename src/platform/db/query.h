#pragma once

#include "platform/db/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Connection;
class Query;
struct ParsedStatement;

// The SQL of a query, assembled line by line (lines are joined with "\n").
class SqlText final {
public:
    void clear();
    void add(std::string line);
    void set_text(std::string text);
    std::string text() const;
    const std::vector<std::string>& lines() const { return m_lines; }
    bool empty() const { return m_lines.empty(); }

private:
    friend class Query;
    std::vector<std::string> m_lines;
    std::function<void()> m_changed;
};

// A named parameter (":name" in the SQL text).
class Parameter final {
public:
    explicit Parameter(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    const Value& value() const { return m_value; }
    void set_value(Value v) { m_value = std::move(v); }
    Parameter& operator=(Value v) { m_value = std::move(v); return *this; }

private:
    std::string m_name;
    Value m_value;
};

// A column of the current row of an open query.
class Field final {
public:
    Field(Query& query, int index, std::string name) : m_query(query), m_index(index), m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    int index() const { return m_index; }
    const Value& value() const;
    bool is_null() const;
    std::string as_string() const;     // null reads as ""
    std::int64_t as_integer() const;   // null reads as 0; throws Conversion on a non-number
    double as_float() const;
    void set_value(Value v);           // needs the Edit or Insert state, else NotInEditMode
    Field& operator=(Value v) { set_value(std::move(v)); return *this; }

private:
    Query& m_query;
    int m_index;
    std::string m_name;
};

enum class DatasetState { Inactive, Browse, Edit, Insert };

// What a bound view (grid, renderer) must follow.
enum class DatasetEvent { Opened, Closed, Scrolled, StateChanged, FieldChanged, RowsChanged };

// Rows out of a query: the report engine keeps them after the query is refilled.
struct Recordset {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
};

// A statement on a connection and, once opened, a client-side dataset with a cursor.
// open() runs the batch (several statements separated by ";" are allowed; the rows are
// those of the last statement that returns rows). A select of one table can be edited:
// post() writes the row back to that table by the engine's row identity.
class Query final {
public:
    explicit Query(Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Connection& connection() const { return *m_connection; }
    void set_connection(Connection& connection);   // closes the query

    SqlText& sql() { return m_sql; }
    const SqlText& sql() const { return m_sql; }
    Parameter& param(std::string_view name);       // the SQL must name it; else DbError
    std::vector<std::string> param_names() const;

    void open();
    int exec_sql();           // rows affected by the last statement
    void close();
    bool active() const;
    void refresh();           // runs the SQL again, staying at the same position where it can

    // Cursor over the materialised rows (after any filter and sort). As in the system's
    // data sets: bof() after open, first() and prior() on the first row; eof() after
    // last() and next() on the last row; both on an empty set. Moving off a row in
    // Edit or Insert posts it when a field changed, else cancels it.
    bool eof() const;
    bool bof() const;
    bool is_empty() const;
    void first();
    void next();
    void prior();
    void last();
    int record_count() const;
    int recno() const;                 // 0-based position, -1 when empty
    void move_to(int recno);

    int field_count() const;
    Field& field(int index);
    Field& field(std::string_view name);   // case-insensitive; NoSuchColumn when absent
    Field* find_field(std::string_view name);
    std::vector<std::string> field_names() const;
    const Value& value_at(int recno, int column) const;

    // Editing, for data-aware grids and edits.
    DatasetState state() const;
    void edit();
    void insert();            // a new row before the current one
    void append();            // a new row at the end
    void post();
    void cancel();
    void delete_record();
    bool modified() const;    // a field changed since edit/insert

    // In-memory filter and order over the fetched rows; the cursor goes to the first row.
    void set_filter(std::function<bool(const std::vector<Value>& row)> keep);
    void clear_filter();
    struct SortKey { std::string field; bool ascending = true; };
    void sort_by(std::vector<SortKey> keys);

    Recordset recordset() const;    // the visible rows, copied
    // The visible rows, shared while they are the fetched rows in their order (a filtered,
    // sorted or reordered view is copied). What was handed out never changes: an edit,
    // a refresh or another open leaves it as it was.
    std::shared_ptr<const Recordset> shared_recordset() const;

    // The system's dataset events.
    std::function<void(Query&)> on_before_post;
    std::function<void(Query&)> on_after_post;
    std::function<void(Query&)> on_before_cancel;   // the row being dropped is still current
    std::function<void(Query&)> on_after_cancel;
    std::function<void(Query&)> on_new_record;
    std::function<void(Query&)> on_before_delete;
    std::function<void(Query&)> on_after_scroll;

    // Views that follow the dataset; the id unsubscribes.
    int subscribe(std::function<void(DatasetEvent)> observer);
    void unsubscribe(int id);

private:
    friend class Field;
    struct Impl;

    void sql_changed();
    void ensure_parsed();
    std::vector<Value> slot_values(const ParsedStatement& statement);
    void check_editable(const char* what);
    void set_state(DatasetState state);
    void start_new_row(bool at_end);
    void read_back();
    void remove_current_row();
    void leave_row();
    void rebuild_view();
    void notify(DatasetEvent event);
    void after_scroll();

    Connection* m_connection;
    SqlText m_sql;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace db
