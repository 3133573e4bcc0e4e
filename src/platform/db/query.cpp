/*
 * Turns SQL text into an in-memory dataset with a cursor, a filtered and sorted view, and rows
 * that can be edited and written back. Changing the text closes the dataset and marks the parse
 * stale; opening parses it, runs its statements in order and keeps the last rows returned. The
 * cursor points into a list of visible indices, which point into the fetched rows, so filtering
 * and sorting never move the data. Field writes touch the local row until a post sends them
 * through the connection's engine. Cursor moves first settle a row being edited, and changes are
 * announced to observers.
 */
#include "platform/db/query.h"

#include "platform/db/arabic_collator.h"
#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"
#include "platform/db/sql_lexer.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace db {

namespace {

// The hidden column that carries the row identity of an editable select.
constexpr const char* identity_column = "__db_row_identity";

const Value null_value;

// Windows write the same few texts again and again (close, clear, add, open): each is
// split and read for its parameters once per thread.
std::shared_ptr<const std::vector<ParsedStatement>> parsed_text(const std::string& text)
{
    using Parsed = std::shared_ptr<const std::vector<ParsedStatement>>;
    // One map per thread needs no lock. The parsed lists are const and shared, so a query keeps
    // its own alive even after the map drops it.
    thread_local std::unordered_map<std::string, Parsed> known;
    if (auto it = known.find(text); it != known.end()) {
        return it->second;
    }
    auto parsed = std::make_shared<std::vector<ParsedStatement>>();
    for (const auto& statement : split_statements(text)) {
        parsed->push_back(parse_parameters(statement));
    }
    constexpr std::size_t kept = 512;
    // Bounds the memory taken by texts that differ every time: at 512 entries the whole map is
    // emptied and fills again.
    if (known.size() >= kept) {
        known.clear();
    }
    return known.emplace(text, std::move(parsed)).first->second;
}

// The stored values (defaults, identity, conversions by the column types) replace the
// typed ones of the columns the row's table holds.
void keep_stored(const StatementResult& stored, const std::vector<std::string>& table_columns, std::vector<Value>& values)
{
    // No row came back, so the typed values stay as they are.
    if (stored.rows.empty()) {
        return;
    }
    // Columns are paired by name, not by position, since the stored row may hold more columns, or
    // another order, than the select. Expressions have an empty table column and keep their old
    // value.
    for (std::size_t c = 0; c < stored.columns.size(); ++c) {
        for (std::size_t i = 0; i < table_columns.size(); ++i) {
            if (!table_columns[i].empty() && os::iequals(table_columns[i], stored.columns[c])) {
                values[i] = stored.rows.front()[c];
            }
        }
    }
}

// A row that another workstation changed or deleted since it was read: the user must hear it.
std::string row_gone(const char* what)
{
    return std::string("اين رديف پيدا نشد و ") + what + " نشد؛ شايد کاربر ديگري آن را تغيير داده يا حذف کرده است";
}

// Nulls first, then numbers by value, then texts in the collation's order.
int compare_values(const Value& a, const Value& b, const ArabicCollator& collator)
{
    // The rank keeps unlike kinds apart, so a number sorts before every text, whatever either
    // holds: 10 comes before "9".
    const auto rank = [](const Value& v) {
        if (is_null(v)) {
            return 0;
        }
        return std::holds_alternative<std::string>(v) ? 2 : 1;
    };
    if (rank(a) != rank(b)) {
        return rank(a) < rank(b) ? -1 : 1;
    }
    if (rank(a) == 0) {
        return 0;
    }
    if (rank(a) == 2) {
        return collator.compare(std::get<std::string>(a), std::get<std::string>(b));
    }
    // Two integers are compared as integers because a double holds them exactly only up to 2^53:
    // 9007199254740993 and 9007199254740992 would come out equal.
    if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b)) {
        const auto x = std::get<std::int64_t>(a), y = std::get<std::int64_t>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const auto x = to_double(a), y = to_double(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

// ---- SqlText ------------------------------------------------------------------------

void SqlText::clear()
{
    m_lines.clear();
    if (m_changed) {
        m_changed();
    }
}

// Each added line reports a change, so the first one already closes an open dataset; parsing waits
// until the statements are needed.
void SqlText::add(std::string line)
{
    m_lines.push_back(std::move(line));
    if (m_changed) {
        m_changed();
    }
}

// Replaces all lines but reports one change, after the last line is in place.
void SqlText::set_text(std::string text)
{
    m_lines.clear();
    std::size_t start = 0;
    // "<=" lets a trailing newline yield its empty last line: for "a\n" the second pass starts at
    // 2, the text's size, and stores "". An empty text likewise becomes one empty line.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            m_lines.push_back(text.substr(start));
            break;
        }
        m_lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (m_changed) {
        m_changed();
    }
}

// Joins with newlines between lines and none at the end, so text given to set_text comes back
// unchanged.
std::string SqlText::text() const
{
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i) {
            out += '\n';
        }
        out += m_lines[i];
    }
    return out;
}

// ---- Query::Impl --------------------------------------------------------------------

struct Query::Impl {
    // The SQL, parsed once per text.
    bool parsed = false;
    // Shared with the thread's cache of parsed texts, hence const.
    std::shared_ptr<const std::vector<ParsedStatement>> statements;
    std::vector<std::unique_ptr<Parameter>> params;

    // The dataset.
    bool active = false;
    // Held by pointer so that a Field's address stays put while the list grows; it is valid until
    // the dataset closes.
    std::vector<std::unique_ptr<Field>> fields;
    // The fetched rows, handed out whole to a report without a copy: a write while a
    // copy is held copies them first, so what was handed out never changes.
    std::shared_ptr<Recordset> data;
    // Runs parallel to data->rows when the dataset is editable, and is empty when it is read-only.
    // Whatever adds or erases a row must do the same here.
    std::vector<Value> identities;    // per row of data, for writing back
    // With visible {2, 0} and cursor 1, the current row is data->rows[0].
    std::vector<std::size_t> visible; // indices into rows, in view order
    int cursor = -1; // index into visible
    // Kept apart from the cursor: running past either end sets a flag while the cursor stays on
    // the last or first row.
    bool at_bof = true;
    bool at_eof = true;
    DatasetState state = DatasetState::Inactive;

    // Writing back: the base table, and each column's name there (empty: not a column of it).
    std::optional<std::string> table;
    // Parallel to data->columns, and filled only when the dataset can be written back.
    std::vector<std::string> table_columns;
    // The row as it was when editing began. It is empty during an insert, which has nothing to go
    // back to.
    std::vector<Value> before_edit;
    // Per column, whether a value was set since the edit or insert began; post sends no column
    // without it.
    std::vector<bool> assigned;
    bool modified = false;

    // The filter, the sort keys and the observers outlive a close, so the next open applies them
    // again.
    std::function<bool(const std::vector<Value>&)> filter;
    std::vector<SortKey> sort_keys;
    std::unique_ptr<ArabicCollator> collator;

    std::vector<std::pair<int, std::function<void(DatasetEvent)>>> observers;
    int next_observer = 1;

    int count() const { return static_cast<int>(visible.size()); }
    std::size_t row_count() const { return data ? data->rows.size() : 0; }
    const std::vector<std::string>& columns() const
    {
        static const std::vector<std::string> none;
        return data ? data->columns : none;
    }
    // Needs a current row: a cursor of -1 would index far outside the list.
    std::size_t current_index() const { return visible[static_cast<std::size_t>(cursor)]; }
    const std::vector<Value>& current() const { return data->rows[current_index()]; }
    bool has_current() const { return cursor >= 0 && cursor < count(); }

    // Every write to the rows goes through here. With a report holding the recordset the use count
    // is 2, so the rows are copied and the report keeps the old ones; later writes find a count of
    // 1 and copy nothing. References taken into the rows before the call may then point at the old
    // copy.
    Recordset& own_rows()
    {
        if (data.use_count() > 1) {
            data = std::make_shared<Recordset>(*data);
        }
        return *data;
    }
    std::vector<Value>& writable_current() { return own_rows().rows[current_index()]; }
    // The rows as fetched, none hidden and none moved: what a report may share as it is.
    bool view_is_fetch_order() const
    {
        if (visible.size() != row_count()) {
            return false;
        }
        // Equal sizes are not enough, since a sort hides no row and still changes the order.
        for (std::size_t i = 0; i < visible.size(); ++i) {
            if (visible[i] != i) {
                return false;
            }
        }
        return true;
    }

    Parameter* find_param(std::string_view name)
    {
        for (auto& p : params) {
            if (os::iequals(p->name(), name)) {
                return p.get();
            }
        }
        return nullptr;
    }

    // Drops everything that came from the last open, destroying the Field objects, so pointers to
    // them must not be kept across a close. The SQL, the parameters, the filter and the sort keys
    // stay.
    void reset_dataset()
    {
        active = false;
        fields.clear();
        data.reset();
        identities.clear();
        visible.clear();
        cursor = -1;
        at_bof = at_eof = true;
        state = DatasetState::Inactive;
        table.reset();
        table_columns.clear();
        before_edit.clear();
        assigned.clear();
        modified = false;
    }
};

// ---- Field --------------------------------------------------------------------------

const Value& Field::value() const
{
    auto& impl = *m_query.m_impl;
    // On an empty or closed dataset a field reads as null instead of failing.
    if (!impl.has_current()) {
        return null_value;
    }
    return impl.current()[static_cast<std::size_t>(m_index)];
}

bool Field::is_null() const
{
    return db::is_null(value());
}
std::string Field::as_string() const
{
    return to_text(value());
}
std::int64_t Field::as_integer() const
{
    return to_int64(value());
}
double Field::as_float() const
{
    return to_double(value());
}

// Changes the local row only; the server hears of it at post. The column is marked as assigned so
// that post considers it, and the row as modified so that leaving it posts instead of cancelling.
void Field::set_value(Value v)
{
    auto& impl = *m_query.m_impl;
    if (impl.state != DatasetState::Edit && impl.state != DatasetState::Insert) {
        throw DbError(
            ErrorKind::NotInEditMode, 0, "The dataset is not in edit or insert mode (field '" + m_name + "')");
    }
    impl.writable_current()[static_cast<std::size_t>(m_index)] = std::move(v);
    impl.assigned[static_cast<std::size_t>(m_index)] = true;
    impl.modified = true;
    m_query.notify(DatasetEvent::FieldChanged);
}

// ---- Query --------------------------------------------------------------------------

Query::Query(Connection& connection)
    : m_connection(&connection)
    , m_impl(std::make_unique<Impl>())
{
    // The callback holds this query's address, so the query must stay where it was built.
    m_sql.m_changed = [this] { sql_changed(); };
}

Query::~Query() = default;

// Closes first, because the fetched row identities belong to the old connection's engine.
void Query::set_connection(Connection& connection)
{
    close();
    m_connection = &connection;
}

// Only marks the parse as stale, so a statement built up line by line is parsed once, at its first
// use. An open dataset is closed because its rows no longer answer the text.
void Query::sql_changed()
{
    m_impl->parsed = false;
    if (m_impl->active) {
        close();
    }
}

// Builds one Parameter for each distinct name, ignoring case, and does nothing while the text is
// unchanged. References returned by param() last until the text changes and is parsed again.
void Query::ensure_parsed()
{
    auto& impl = *m_impl;
    if (impl.parsed) {
        return;
    }
    auto old = std::move(impl.params);
    impl.params.clear();
    impl.statements = parsed_text(m_sql.text());
    for (const auto& statement : *impl.statements) {
        for (const auto& name : statement.slots) {
            // A name used twice shares one Parameter: slots "id", "name", "ID" give two
            // parameters, while slot_values still yields three values.
            if (impl.find_param(name)) {
                continue;
            }
            auto p = std::make_unique<Parameter>(name);
            // A value set before the text grew keeps applying to the same name.
            for (const auto& o : old) {
                if (os::iequals(o->name(), name)) {
                    p->set_value(o->value());
                }
            }
            impl.params.push_back(std::move(p));
        }
    }
    impl.parsed = true;
}

Parameter& Query::param(std::string_view name)
{
    ensure_parsed();
    if (auto* p = m_impl->find_param(name)) {
        return *p;
    }
    throw DbError(ErrorKind::Other, 0, "Parameter '" + std::string(name) + "' not found", m_sql.text());
}

std::vector<std::string> Query::param_names() const
{
    // Parsing is put off until needed, so even this const call may have to do it.
    const_cast<Query*>(this)->ensure_parsed();
    std::vector<std::string> names;
    for (const auto& p : m_impl->params) {
        names.push_back(p->name());
    }
    return names;
}

// One value per slot, in the statement's order, repeated where a name repeats. Call ensure_parsed
// first: it guarantees that each slot's name is found.
std::vector<Value> Query::slot_values(const ParsedStatement& statement)
{
    std::vector<Value> values;
    for (const auto& name : statement.slots) {
        values.push_back(m_impl->find_param(name)->value());
    }
    return values;
}

void Query::open()
{
    // Drops the old dataset, including a row being edited, which is not posted; refresh settles
    // that row beforehand.
    close();
    ensure_parsed();
    auto& impl = *m_impl;
    auto& engine = m_connection->engine();
    const auto placeholder = [&engine](int n) { return engine.placeholder(n); };

    // The last select may be written back when it reads one base table: it carries the
    // row identity as a hidden last column (last, so that "order by 1" keeps its meaning).
    std::optional<std::size_t> editable;
    std::optional<std::string> table;
    std::string editable_sql; // its text with the row identity added
    SingleTableSelect named;
    const auto& statements = *impl.statements;
    // Walks backwards to the last select and stops there whether or not it qualifies, so an
    // earlier select is never made editable in its place.
    for (std::size_t i = statements.size(); i-- > 0;) {
        if (leading_keyword(statements[i].pieces.front()) != "select") {
            continue;
        }
        // Rendered before it is examined, because from_offset must be a position in the very text
        // that gets the insertion.
        auto rendered = statements[i].render(placeholder);
        if (auto shape = single_table_select(rendered); shape && engine.table_exists(shape->table)) {
            editable = i;
            table = shape->table;
            // The identity goes in just before "from": "select a from t" becomes "select a ,
            // <identity> as "__db_row_identity" from t".
            rendered.insert(
                shape->from_offset, ", " + engine.row_identity_expression(*table) + " as \"" + identity_column + "\" ");
            editable_sql = std::move(rendered);
            named = std::move(*shape);
        }
        break;
    }

    StatementResult last;
    bool have_rows = false;
    bool last_is_editable = false;
    // Every statement runs, in order, and the last one that returns rows supplies the dataset;
    // those before or after it may just do work.
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const bool is_editable = editable && *editable == i;
        auto result
            = engine.run(is_editable ? editable_sql : statements[i].render(placeholder), slot_values(statements[i]));
        if (result.returns_rows) {
            last = std::move(result);
            have_rows = true;
            // Rows from a later statement carry no hidden column, so the dataset is editable only
            // if the rewritten select supplied them.
            last_is_editable = editable && *editable == i;
        }
    }
    if (!have_rows) {
        throw DbError(ErrorKind::Other, 0, "The statement does not return rows", m_sql.text());
    }

    impl.data = std::make_shared<Recordset>();
    impl.data->columns = std::move(last.columns);
    // The hidden column leaves the names here and each row below, so fields, reports and filters
    // never see it.
    if (last_is_editable) {
        impl.data->columns.pop_back();
    }
    impl.identities.clear();
    if (last_is_editable) {
        impl.identities.reserve(last.rows.size());
        for (auto& values : last.rows) {
            // The identity is moved out before its cell is removed; afterwards identities[i]
            // belongs to rows[i].
            impl.identities.push_back(std::move(values.back()));
            values.pop_back();
        }
    }
    impl.data->rows = std::move(last.rows);
    if (last_is_editable) {
        impl.table = table;
        auto names = engine.column_names(*table);
        const auto known = [&names](const std::string& c) {
            return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return os::iequals(n, c); });
        };
        // Only a column the statement names (or "*") must be the table's; an expression such
        // as "1" or "count" never is, and asking the server again for it would cost a request
        // at every open.
        const auto must_be_known = [&named](const std::string& c) {
            return named.star
                || std::any_of(named.named_columns.begin(), named.named_columns.end(),
                               [&](const std::string& n) { return os::iequals(n, c); });
        };
        if (!std::all_of(impl.columns().begin(), impl.columns().end(),
                         [&](const std::string& c) { return known(c) || !must_be_known(c); })) {
            // A column the session did not know of: another workstation may have added it.
            // Unless asked again, a typed value in it would never be written.
            engine.schema_changed();
            names = engine.column_names(*table);
        }
        // Keeps the table's own spelling of each name for writing back, and an empty string for a
        // column the table lacks, which post then skips.
        for (const auto& c : impl.columns()) {
            const auto it
                = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return os::iequals(n, c); });
            impl.table_columns.push_back(it == names.end() ? std::string() : *it);
        }
    }
    for (std::size_t i = 0; i < impl.columns().size(); ++i) {
        impl.fields.push_back(std::make_unique<Field>(*this, static_cast<int>(i), impl.columns()[i]));
    }
    // Has to precede rebuild_view, which sorts only an active dataset and finds its sort columns
    // through the fields created above.
    impl.active = true;
    impl.state = DatasetState::Browse;
    rebuild_view();
    notify(DatasetEvent::Opened);
    after_scroll();
}

// Runs all statements and returns the row count of the last one only. The dataset, if open, is
// left as it is.
int Query::exec_sql()
{
    ensure_parsed();
    auto& engine = m_connection->engine();
    const auto placeholder = [&engine](int n) { return engine.placeholder(n); };
    std::int64_t affected = 0;
    for (const auto& statement : *m_impl->statements) {
        affected = engine.run(statement.render(placeholder), slot_values(statement)).rows_affected;
    }
    return static_cast<int>(affected);
}

void Query::close()
{
    // Closing a closed query does nothing, so observers get one Closed for each dataset that was
    // open.
    if (!m_impl->active) {
        return;
    }
    m_impl->reset_dataset();
    notify(DatasetEvent::Closed);
}

bool Query::active() const
{
    return m_impl->active;
}

void Query::refresh()
{
    // Settles the row being edited first, since open would discard it.
    leave_row();
    const int position = recno();
    open();
    // The place is restored by position, not by row: from position 9 with only 5 rows now, the
    // cursor lands on 4. Position 0 needs no move, as open already starts there.
    if (position > 0 && record_count() > 0) {
        move_to(std::min(position, record_count() - 1));
    }
}

// ---- cursor -------------------------------------------------------------------------

bool Query::eof() const
{
    return m_impl->at_eof;
}
bool Query::bof() const
{
    return m_impl->at_bof;
}
bool Query::is_empty() const
{
    return m_impl->visible.empty();
}
int Query::record_count() const
{
    return m_impl->count();
}
int Query::recno() const
{
    return m_impl->visible.empty() ? -1 : m_impl->cursor;
}

void Query::first()
{
    leave_row();
    auto& impl = *m_impl;
    impl.cursor = impl.visible.empty() ? -1 : 0;
    impl.at_bof = true;
    impl.at_eof = impl.visible.empty();
    after_scroll();
}

void Query::next()
{
    leave_row();
    auto& impl = *m_impl;
    // With three rows the cursor goes 0, 1, 2; the next call leaves it at 2 and sets at_eof. A
    // loop that tests eof() before each step therefore sees every row once.
    if (impl.cursor + 1 < impl.count()) {
        ++impl.cursor;
        impl.at_bof = impl.at_eof = false;
    } else {
        impl.at_eof = true;
    }
    after_scroll();
}

void Query::prior()
{
    leave_row();
    auto& impl = *m_impl;
    // Mirrors next(): at the first row the cursor stays and only at_bof is set.
    if (impl.cursor > 0) {
        --impl.cursor;
        impl.at_bof = impl.at_eof = false;
    } else {
        impl.at_bof = true;
    }
    after_scroll();
}

void Query::last()
{
    leave_row();
    auto& impl = *m_impl;
    impl.cursor = impl.count() - 1;
    // Set at once, though the cursor stands on a real row, so a loop running until eof() does not
    // visit it.
    impl.at_eof = true;
    impl.at_bof = impl.visible.empty();
    after_scroll();
}

void Query::move_to(int recno)
{
    auto& impl = *m_impl;
    if (recno < 0 || recno >= impl.count()) {
        throw DbError(ErrorKind::Other, 0, "Record " + std::to_string(recno) + " is out of range");
    }
    // Without this, moving to the same row would post or cancel the edit in progress.
    if (recno == impl.cursor && impl.state != DatasetState::Browse) {
        return; // staying on the row
    }
    leave_row();
    // Leaving an untouched new row removes it, so the count may have shrunk since the range check:
    // 3 of 4 rows becomes 2 of 3.
    impl.cursor = std::min(recno, impl.count() - 1);
    impl.at_bof = impl.at_eof = false;
    after_scroll();
}

// ---- fields -------------------------------------------------------------------------

int Query::field_count() const
{
    return static_cast<int>(m_impl->fields.size());
}

Field& Query::field(int index)
{
    if (index < 0 || index >= field_count()) {
        throw DbError(
            ErrorKind::NoSuchColumn, 0, "Field index " + std::to_string(index) + " out of range", m_sql.text());
    }
    return *m_impl->fields[static_cast<std::size_t>(index)];
}

Field& Query::field(std::string_view name)
{
    if (auto* f = find_field(name)) {
        return *f;
    }
    throw DbError(ErrorKind::NoSuchColumn, 0, "Field '" + std::string(name) + "' not found", m_sql.text());
}

// Ignores case; where two columns share a name the first one wins. Returns null for an unknown
// name, where field() throws.
Field* Query::find_field(std::string_view name)
{
    for (auto& f : m_impl->fields) {
        if (os::iequals(f->name(), name)) {
            return f.get();
        }
    }
    return nullptr;
}

std::vector<std::string> Query::field_names() const
{
    return m_impl->columns();
}

// Reads a cell by its place in the view without moving the cursor, so an edit in progress is not
// disturbed.
const Value& Query::value_at(int recno, int column) const
{
    const auto& impl = *m_impl;
    if (recno < 0 || recno >= impl.count() || column < 0 || column >= static_cast<int>(impl.columns().size())) {
        throw DbError(ErrorKind::Other, 0,
            "Cell (" + std::to_string(recno) + ", " + std::to_string(column) + ") is out of range");
    }
    return impl.data->rows[impl.visible[static_cast<std::size_t>(recno)]][static_cast<std::size_t>(column)];
}

// ---- editing ------------------------------------------------------------------------

DatasetState Query::state() const
{
    return m_impl->state;
}
bool Query::modified() const
{
    return m_impl->modified;
}

void Query::check_editable(const char* what)
{
    if (!m_impl->active) {
        throw DbError(ErrorKind::Other, 0, std::string("Cannot ") + what + ": the dataset is closed", m_sql.text());
    }
    // The table is set only by an open whose rows came from a select on one table with the row
    // identity added; without it there is nothing to write to.
    if (!m_impl->table) {
        throw DbError(ErrorKind::Other, 0,
            std::string("Cannot ") + what + ": the dataset is read-only (it does not read a single table)",
            m_sql.text());
    }
}

void Query::set_state(DatasetState state)
{
    m_impl->state = state;
    notify(DatasetEvent::StateChanged);
}

void Query::edit()
{
    auto& impl = *m_impl;
    // A second call must not take a new snapshot, or cancel would restore half-edited values.
    if (impl.state == DatasetState::Edit || impl.state == DatasetState::Insert) {
        return;
    }
    check_editable("edit");
    if (impl.visible.empty()) { // nothing to edit: a new row instead
        append();
        return;
    }
    // The snapshot serves twice: post compares against it to find real changes, and cancel puts it
    // back.
    impl.before_edit = impl.current();
    impl.assigned.assign(impl.columns().size(), false);
    impl.modified = false;
    set_state(DatasetState::Edit);
}

void Query::insert()
{
    start_new_row(false);
}
void Query::append()
{
    start_new_row(true);
}

void Query::start_new_row(bool at_end)
{
    // Checked before the current row is left, so a refusal does not post or cancel an edit.
    check_editable(at_end ? "append" : "insert");
    // Has to come before the rows are touched: it may remove an unposted row and shift the
    // indices.
    leave_row();
    auto& impl = *m_impl;
    auto& rows = impl.own_rows().rows;
    // The new row is stored last wherever it appears in the view, so existing indices stay valid.
    rows.emplace_back(impl.columns().size());
    // Keeps the identities in step with the rows; the new one is filled in when the row is posted.
    impl.identities.resize(rows.size());
    // With visible {0, 1, 2} and the cursor at 1, an insert gives {0, 3, 1, 2} with the cursor
    // still at 1, and an append gives {0, 1, 2, 3} with the cursor at 3.
    const auto position = at_end || impl.visible.empty() ? impl.visible.size() : static_cast<std::size_t>(impl.cursor);
    impl.visible.insert(impl.visible.begin() + static_cast<std::ptrdiff_t>(position), rows.size() - 1);
    impl.cursor = static_cast<int>(position);
    impl.at_bof = impl.at_eof = false;
    impl.before_edit.clear();
    impl.assigned.assign(impl.columns().size(), false);
    set_state(DatasetState::Insert);
    notify(DatasetEvent::RowsChanged);
    // The state is already Insert, so the handler can set fields. Its presets stay marked as
    // assigned and are written if the row is posted.
    if (on_new_record) {
        on_new_record(*this);
    }
    impl.modified = false; // presets alone do not make the row worth keeping
    after_scroll();
}

// Sends the edited row to the server and returns to browsing. When the engine or a handler throws
// before the state changes, the row stays in edit or insert mode with its values, to be corrected
// or cancelled.
void Query::post()
{
    auto& impl = *m_impl;
    if (impl.state != DatasetState::Edit && impl.state != DatasetState::Insert) {
        return;
    }
    // Runs before the columns are collected, so values the handler sets are written too.
    if (on_before_post) {
        on_before_post(*this);
    }

    auto& engine = m_connection->engine();
    const auto& row = impl.current();
    std::vector<std::string> names;
    std::vector<Value> values;
    for (std::size_t i = 0; i < impl.columns().size(); ++i) {
        if (!impl.assigned[i] || impl.table_columns[i].empty()) {
            continue;
        }
        // A value typed and then changed back is not sent. An insert has no snapshot to compare
        // with, so it sends every assigned column.
        if (impl.state == DatasetState::Edit && row[i] == impl.before_edit[i]) {
            continue;
        }
        names.push_back(impl.table_columns[i]);
        values.push_back(row[i]);
    }
    auto& identity = impl.identities[impl.current_index()];
    const bool inserting = impl.state == DatasetState::Insert;
    if (inserting) {
        // Runs even with no assigned columns. The returned identity makes the new row editable
        // from now on, and the stored values bring in what the server filled in.
        auto inserted = engine.insert_row(*impl.table, names, values);
        identity = std::move(inserted.identity);
        keep_stored(inserted.stored, impl.table_columns, impl.writable_current());
    } else if (!names.empty() && engine.update_row(*impl.table, identity, names, values) == 0) {
        // No row matched the identity. The edit stays open, since the state has not changed yet.
        throw DbError(ErrorKind::Other, 0, row_gone("ذخيره"));
    }
    // Must precede read_back, which looks the row up by this identity. An edit that changed
    // nothing skips both and sends no request.
    if (!inserting && !names.empty()) {
        identity = engine.identity_after_update(identity);
    }
    if (!inserting && !names.empty()) {
        read_back();
    }

    impl.before_edit.clear();
    impl.modified = false;
    set_state(DatasetState::Browse);
    notify(DatasetEvent::RowsChanged);
    if (on_after_post) {
        on_after_post(*this);
    }
}

// Fetches the row just updated and takes over the values as the server stored them. The identity
// must be current by now.
void Query::read_back()
{
    auto& impl = *m_impl;
    auto stored = m_connection->engine().read_row(*impl.table, impl.identities[impl.current_index()]);
    keep_stored(stored, impl.table_columns, impl.writable_current());
}

void Query::cancel()
{
    auto& impl = *m_impl;
    if (impl.state != DatasetState::Edit && impl.state != DatasetState::Insert) {
        return;
    }
    if (on_before_cancel) {
        on_before_cancel(*this);
    }
    const bool dropped = impl.state == DatasetState::Insert;
    // A new row vanishes altogether, while an edited one gets its snapshot back; neither needs the
    // server.
    if (dropped) {
        remove_current_row();
    } else {
        impl.writable_current() = impl.before_edit;
    }
    impl.before_edit.clear();
    impl.modified = false;
    set_state(DatasetState::Browse);
    notify(DatasetEvent::RowsChanged);
    if (on_after_cancel) {
        on_after_cancel(*this);
    }
    // Only a dropped row leaves the cursor on another record, so only then is a scroll reported.
    if (dropped) {
        after_scroll();
    }
}

void Query::delete_record()
{
    auto& impl = *m_impl;
    // A new row has not reached the server, so deleting it is the same as cancelling it.
    if (impl.state == DatasetState::Insert) {
        cancel();
        return;
    }
    check_editable("delete");
    if (impl.visible.empty()) {
        throw DbError(ErrorKind::Other, 0, "Cannot delete: the dataset is empty", m_sql.text());
    }
    if (on_before_delete) {
        on_before_delete(*this);
    }
    if (impl.state == DatasetState::Edit) {
        impl.writable_current() = impl.before_edit;
    }
    // The server comes first: the local row is removed only once a row was really deleted there,
    // so a failure leaves the view intact.
    if (m_connection->engine().delete_row(*impl.table, impl.identities[impl.current_index()]) == 0) {
        throw DbError(ErrorKind::Other, 0, row_gone("حذف"));
    }
    remove_current_row();
    impl.before_edit.clear();
    impl.modified = false;
    if (impl.state != DatasetState::Browse) {
        set_state(DatasetState::Browse);
    }
    notify(DatasetEvent::RowsChanged);
    after_scroll();
}

void Query::remove_current_row()
{
    auto& impl = *m_impl;
    // Taken before anything is erased, because the renumbering below compares against it.
    const auto index = impl.visible[static_cast<std::size_t>(impl.cursor)];
    auto& rows = impl.own_rows().rows;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    impl.identities.erase(impl.identities.begin() + static_cast<std::ptrdiff_t>(index));
    impl.visible.erase(impl.visible.begin() + impl.cursor);
    // Rows behind the erased one moved up by one. With visible {2, 0, 1} and the cursor at 1, row
    // 0 goes; {2, 1} is left and becomes {1, 0}.
    for (auto& v : impl.visible) {
        if (v > index) {
            --v;
        }
    }
    // The cursor now stands on the row that followed. If the last one was removed it steps back,
    // reaching -1 when none is left.
    if (impl.cursor >= impl.count()) {
        impl.cursor = impl.count() - 1;
    }
    impl.at_eof = impl.visible.empty();
    impl.at_bof = impl.visible.empty();
}

// Leaving a row that is being edited posts it when something changed, else drops it.
void Query::leave_row()
{
    if (m_impl->state != DatasetState::Edit && m_impl->state != DatasetState::Insert) {
        return;
    }
    // If post throws, the exception passes through the caller before it has moved the cursor, so
    // the user stays on the row.
    if (m_impl->modified) {
        post();
    } else {
        cancel();
    }
}

// ---- filter and order ---------------------------------------------------------------

void Query::set_filter(std::function<bool(const std::vector<Value>& row)> keep)
{
    // The edited row is settled first, since the rebuilt view may hide it and puts the cursor back
    // on the first row.
    leave_row();
    m_impl->filter = std::move(keep);
    rebuild_view();
    notify(DatasetEvent::RowsChanged);
    after_scroll();
}

void Query::clear_filter()
{
    // An empty function lets every row through in rebuild_view.
    set_filter(nullptr);
}

void Query::sort_by(std::vector<SortKey> keys)
{
    leave_row();
    for (const auto& k : keys) {
        field(k.field); // an unknown field fails here, not mid-sort
    }
    // The keys are kept for later opens too. An empty list brings back the order of fetching.
    m_impl->sort_keys = std::move(keys);
    rebuild_view();
    notify(DatasetEvent::RowsChanged);
    after_scroll();
}

// Recomputes which rows show and in what order, then puts the cursor on the first. It touches only
// indices and sends no events; its callers do that.
void Query::rebuild_view()
{
    auto& impl = *m_impl;
    impl.visible.clear();
    for (std::size_t i = 0; i < impl.row_count(); ++i) {
        if (!impl.filter || impl.filter(impl.data->rows[i])) {
            impl.visible.push_back(i);
        }
    }
    if (!impl.sort_keys.empty() && impl.active) {
        if (!impl.collator) {
            impl.collator = std::make_unique<ArabicCollator>();
        }
        std::vector<std::pair<int, bool>> keys;
        for (const auto& k : impl.sort_keys) {
            // The keys may date from an earlier text whose columns are gone; such a key is
            // skipped.
            if (const auto* f = find_field(k.field)) {
                keys.emplace_back(f->index(), k.ascending);
            }
        }
        // Indices start out ascending and the sort is stable, so rows equal in every key keep
        // their fetched order. Later keys decide only where the earlier ones tie.
        std::stable_sort(impl.visible.begin(), impl.visible.end(), [&](std::size_t a, std::size_t b) {
            for (const auto& [column, ascending] : keys) {
                const int c = compare_values(impl.data->rows[a][static_cast<std::size_t>(column)],
                    impl.data->rows[b][static_cast<std::size_t>(column)], *impl.collator);
                if (c != 0) {
                    return ascending ? c < 0 : c > 0;
                }
            }
            return false;
        });
    }
    impl.cursor = impl.visible.empty() ? -1 : 0;
    impl.at_bof = true;
    impl.at_eof = impl.visible.empty();
}

// Copies the rows as the view shows them, filtered and sorted.
Recordset Query::recordset() const
{
    Recordset out;
    out.columns = m_impl->columns();
    out.rows.reserve(m_impl->visible.size());
    for (const auto index : m_impl->visible) {
        out.rows.push_back(m_impl->data->rows[index]);
    }
    return out;
}

std::shared_ptr<const Recordset> Query::shared_recordset() const
{
    // Hands out the live rows when the view shows them unchanged; own_rows copies before the next
    // write, so the holder sees no later edit. A filtered or sorted view has to be copied.
    if (m_impl->data && m_impl->view_is_fetch_order()) {
        return m_impl->data;
    }
    return std::make_shared<const Recordset>(recordset());
}

// ---- events -------------------------------------------------------------------------

int Query::subscribe(std::function<void(DatasetEvent)> observer)
{
    // Ids only count up, so an old id can never remove a later observer.
    const int id = m_impl->next_observer++;
    m_impl->observers.emplace_back(id, std::move(observer));
    return id;
}

void Query::unsubscribe(int id)
{
    auto& o = m_impl->observers;
    o.erase(std::remove_if(o.begin(), o.end(), [id](const auto& p) { return p.first == id; }), o.end());
}

void Query::notify(DatasetEvent event)
{
    // Works on a copy, as changing the list during the loop would invalidate it. An observer
    // removed during a round is therefore still called in that round.
    const auto observers = m_impl->observers; // an observer may unsubscribe itself
    for (const auto& [id, observer] : observers) {
        observer(event);
    }
}

void Query::after_scroll()
{
    // Observers hear of the move before the query's own handler does.
    notify(DatasetEvent::Scrolled);
    if (on_after_scroll) {
        on_after_scroll(*this);
    }
}

} // namespace db
